#!/usr/bin/env python3
"""Packs the program's PNG icons into one Windows .ico.

Each PNG goes in at its own size; each --derive size is shrunk from the
smallest PNG that is a whole multiple of it, averaging square blocks. Sizes
below 256 are stored as 32-bit bitmaps, which every Windows reads; 256 stays
PNG, which Windows has read since Vista and keeps the file small.

Usage: make_icon.py --output OUT.ico [--derive SIZE]... PNG...
"""

import argparse
import struct
import sys
import zlib

from png_reading import PngError, decode_png

# Windows reads a PNG entry only at this size and above.
PNG_ENTRY_SIZE = 256

IconError = PngError


class Picture:
    """A square RGBA picture, rows top to bottom, 4 bytes a pixel."""

    def __init__(self, size, rgba, png=None):
        self.size = size
        self.rgba = rgba
        self.png = png


def read_png(path):
    with open(path, "rb") as file:
        png = file.read()
    width, height, channels, rows = decode_png(png, path)
    if width != height:
        raise IconError(f"{path} is not square")
    rgba = bytearray()
    for row in rows:
        if channels == 4:
            rgba += row
        else:
            for i in range(0, len(row), 3):
                rgba += row[i : i + 3] + b"\xff"
    return Picture(width, bytes(rgba), png)


def shrink(picture, size):
    """Averages each square block, weighting colour by opacity so that
    transparent pixels lend the edges no colour of their own."""
    factor = picture.size // size
    area = factor * factor
    out = bytearray()
    for block_y in range(size):
        for block_x in range(size):
            red = green = blue = alpha = 0
            for y in range(block_y * factor, (block_y + 1) * factor):
                start = (y * picture.size + block_x * factor) * 4
                for i in range(start, start + factor * 4, 4):
                    a = picture.rgba[i + 3]
                    red += picture.rgba[i] * a
                    green += picture.rgba[i + 1] * a
                    blue += picture.rgba[i + 2] * a
                    alpha += a
            if alpha == 0:
                out += b"\0\0\0\0"
            else:
                out += bytes((red // alpha, green // alpha, blue // alpha, (alpha + area // 2) // area))
    return Picture(size, bytes(out))


def bitmap_entry(picture):
    """A BITMAPINFOHEADER, the colour rows bottom to top as BGRA, then the
    1-bit mask (set where transparent), rows padded to 4 bytes."""
    size = picture.size
    mask_stride = ((size + 31) // 32) * 4
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        row_mask = bytearray(mask_stride)
        for x in range(size):
            i = (y * size + x) * 4
            red, green, blue, alpha = picture.rgba[i : i + 4]
            colour += bytes((blue, green, red, alpha))
            if alpha == 0:
                row_mask[x // 8] |= 0x80 >> (x % 8)
        mask += row_mask
    # The height counts the colour rows and the mask rows together.
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def icon_file(pictures):
    entries = []
    for picture in sorted(pictures, key=lambda p: p.size):
        data = picture.png if picture.size >= PNG_ENTRY_SIZE else bitmap_entry(picture)
        entries.append((picture.size, data))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for size, data in entries:
        # A width or height of 256 is written as 0.
        side = size % 256
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in entries)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True)
    parser.add_argument("--derive", type=int, action="append", default=[])
    parser.add_argument("png", nargs="+")
    args = parser.parse_args(argv)
    try:
        pictures = [read_png(path) for path in args.png]
        for size in args.derive:
            sources = sorted((p for p in pictures if p.size % size == 0 and p.size > size), key=lambda p: p.size)
            if not sources:
                raise IconError(f"no PNG is a whole multiple of {size} pixels")
            pictures.append(shrink(sources[0], size))
        sizes = [picture.size for picture in pictures]
        if len(set(sizes)) != len(sizes) or max(sizes) > PNG_ENTRY_SIZE:
            raise IconError(f"sizes {sizes}: each may appear once, none above {PNG_ENTRY_SIZE}")
    except (IconError, OSError, zlib.error) as error:
        print(f"make_icon: {error}", file=sys.stderr)
        return 1
    with open(args.output, "wb") as out:
        out.write(icon_file(pictures))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
