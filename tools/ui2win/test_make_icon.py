"""Tests of make_icon: the .ico the Windows program shows as its icon.

    python3 -m unittest discover -s tools/ui2win
"""

import os
import struct
import tempfile
import unittest
import zlib

import make_icon
import png_reading

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LARGE = os.path.join(ROOT, "assets", "tolmerith.png")
MEDIUM = os.path.join(ROOT, "assets", "tolmerith-48.png")


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode_png(size, rows, filters):
    """An RGBA PNG whose row y is stored with filter type filters[y]."""
    data = bytearray()
    previous = bytes(size * 4)
    for row, kind in zip(rows, filters):
        data.append(kind)
        for i, value in enumerate(row):
            left = row[i - 4] if i >= 4 else 0
            up = previous[i]
            up_left = previous[i - 4] if i >= 4 else 0
            predicted = [0, left, up, (left + up) // 2, png_reading.paeth(left, up, up_left)][kind]
            data.append((value - predicted) & 0xFF)
        previous = row
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return png_reading.PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(data))) + chunk(
        b"IEND", b""
    )


def read_icon(path):
    with open(path, "rb") as file:
        data = file.read()
    reserved, kind, count = struct.unpack_from("<HHH", data)
    entries = []
    for index in range(count):
        width, height, _, _, planes, bits, length, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        entries.append((width or 256, height or 256, bits, data[offset : offset + length]))
    return (reserved, kind), entries


class RowFilters(unittest.TestCase):
    def test_every_filter_type_decodes(self):
        size = 5
        rows = [bytes((x * 37 + y * 11 + c * 5) % 256 for x in range(size) for c in range(4)) for y in range(size)]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "filters.png")
            with open(path, "wb") as out:
                out.write(encode_png(size, rows, [0, 1, 2, 3, 4]))
            picture = make_icon.read_png(path)
        self.assertEqual(picture.rgba, b"".join(rows))


class Shrinking(unittest.TestCase):
    def test_transparent_pixels_lend_no_colour(self):
        # One opaque red pixel among three transparent black ones: the block
        # is red at a quarter of the opacity, not a dark red.
        block = make_icon.Picture(2, bytes([255, 0, 0, 255] + [0, 0, 0, 0] * 3))
        self.assertEqual(make_icon.shrink(block, 1).rgba, bytes([255, 0, 0, 64]))

    def test_a_fully_transparent_block_stays_transparent(self):
        block = make_icon.Picture(2, bytes([9, 9, 9, 0] * 4))
        self.assertEqual(make_icon.shrink(block, 1).rgba, bytes(4))


class ProgramIcon(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "tolmerith.ico")
            status = make_icon.main(["--output", path, "--derive", "16", "--derive", "32", LARGE, MEDIUM])
            assert status == 0
            cls.header, cls.entries = read_icon(path)

    def test_four_sizes_smallest_first(self):
        self.assertEqual(self.header, (0, 1))
        self.assertEqual([(width, height, bits) for width, height, bits, _ in self.entries],
                         [(16, 16, 32), (32, 32, 32), (48, 48, 32), (256, 256, 32)])

    def test_the_large_size_is_the_png_itself(self):
        with open(LARGE, "rb") as png:
            self.assertEqual(self.entries[-1][3], png.read())

    def test_small_sizes_are_bitmaps_with_colour_and_mask(self):
        for size, _, _, data in self.entries[:-1]:
            with self.subTest(size=size):
                header_size, width, height, planes, bits = struct.unpack_from("<IiiHH", data)
                self.assertEqual((header_size, width, height, planes, bits), (40, size, 2 * size, 1, 32))
                mask_stride = ((size + 31) // 32) * 4
                self.assertEqual(len(data), 40 + size * size * 4 + mask_stride * size)

    def test_the_mask_is_set_exactly_where_the_pixels_are_transparent(self):
        size, _, _, data = self.entries[0]
        colour = data[40 : 40 + size * size * 4]
        mask = data[40 + size * size * 4 :]
        stride = ((size + 31) // 32) * 4
        transparent_corners = 0
        for y in range(size):
            for x in range(size):
                alpha = colour[(y * size + x) * 4 + 3]
                masked = bool(mask[y * stride + x // 8] & (0x80 >> (x % 8)))
                self.assertEqual(masked, alpha == 0, (x, y))
                transparent_corners += masked and (x, y) in {(0, 0), (size - 1, size - 1)}
        # The round emblem leaves the corners see-through.
        self.assertEqual(transparent_corners, 2)

    def test_the_48_pixel_entry_is_the_drawn_48_pixel_picture(self):
        drawn = make_icon.read_png(MEDIUM)
        size, _, _, data = self.entries[2]
        bottom_row = data[40 : 40 + size * 4]
        last_row_of_png = drawn.rgba[(size - 1) * size * 4 : size * size * 4]
        # Stored bottom up as BGRA.
        expected = b"".join(bytes((b, g, r, a)) for r, g, b, a in zip(*[iter(last_row_of_png)] * 4))
        self.assertEqual(bottom_row, expected)


class Refusals(unittest.TestCase):
    def test_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            output = os.path.join(folder, "out.ico")
            cases = {
                "a size no picture divides": ["--derive", "20", LARGE],
                "the same size twice": [LARGE, LARGE],
                "not a PNG": [os.path.join(ROOT, "assets", "banner.bmp")],
            }
            for what, arguments in cases.items():
                with self.subTest(what):
                    self.assertEqual(make_icon.main(["--output", output] + arguments), 1)
                    self.assertFalse(os.path.exists(output))


if __name__ == "__main__":
    unittest.main()
