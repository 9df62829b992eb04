"""Tests of the pictures as the Windows program carries them: bitmaps read,
PNGs written to the same pixels.

    python3 -m unittest discover -s tools/ui2win
"""

import os
import unittest

import png2bmp
from bmp_reading import BmpError, decode_bmp
from png_reading import decode_png
from png_writing import encode_png

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def chunks(png):
    kinds = []
    position = 8
    while position < len(png):
        length = int.from_bytes(png[position : position + 4], "big")
        kinds.append(png[position + 4 : position + 8])
        position += 12 + length
    return kinds


class PicturesCarried(unittest.TestCase):
    def test_a_kept_bitmap_is_read_and_written_to_the_same_pixels(self):
        with open(os.path.join(ROOT, "assets", "banner.bmp"), "rb") as bmp:
            original = bmp.read()
        picture = decode_bmp(original, "banner.bmp")
        # png2bmp writes the very bitmap back from what was read.
        self.assertEqual(png2bmp.bitmap(*picture), original)
        png = encode_png(*picture)
        width, height, channels, rows = decode_png(png, "banner.png")
        self.assertEqual((width, height, channels, [bytes(row) for row in rows]), picture)
        # Nothing for the system's decoder to apply on its own.
        self.assertEqual(chunks(png), [b"IHDR", b"IDAT", b"IEND"])

    def test_rows_stored_top_down_are_read_in_order(self):
        # Two rows of one pixel, a negative height: blue above red.
        header = png2bmp.bitmap(1, 2, 3, [b"\0\0\xff", b"\xff\0\0"])
        top_down = bytearray(header)
        top_down[22:26] = (-2).to_bytes(4, "little", signed=True)
        top_down[54:] = header[58:62] + header[54:58]
        self.assertEqual(decode_bmp(bytes(top_down), "top-down")[3], [b"\0\0\xff", b"\xff\0\0"])

    def test_transparency_is_laid_over_white(self):
        # Opaque red, transparent, half-transparent black.
        rows = [bytes([255, 0, 0, 255, 9, 9, 9, 0, 0, 0, 0, 128])]
        _, _, channels, decoded = decode_png(encode_png(3, 1, 4, rows), "alpha")
        self.assertEqual((channels, bytes(decoded[0])), (3, bytes([255, 0, 0, 255, 255, 255, 127, 127, 127])))

    def test_what_is_not_a_24_bit_bitmap_is_refused(self):
        thirty_two = bytearray(png2bmp.bitmap(1, 1, 3, [b"\1\2\3"]))
        thirty_two[28] = 32
        cases = {
            "not a bitmap": b"GIF89a" + bytes(60),
            "32 bits a pixel": bytes(thirty_two),
            "cut short": png2bmp.bitmap(2, 2, 3, [b"\1\2\3" * 2] * 2)[:60],
        }
        for what, data in cases.items():
            with self.subTest(what), self.assertRaises(BmpError):
                decode_bmp(data, what)


if __name__ == "__main__":
    unittest.main()
