#!/usr/bin/env python3
"""Turns a PNG into the 24-bit uncompressed bitmap the window shows.

The pictures with words in them are kept in the sources as PNG, a folder a
language, where a dozen languages take a fraction of the room bitmaps would.
The Linux program carries bitmaps, made from them at build time by this
script; the Windows program carries PNGs (png_writing.py) and decodes them at
start, and its tests hold what it decodes to the bitmaps this script makes.
An alpha channel is laid over white, the pictures' ground.

Usage: png2bmp.py INPUT.png OUTPUT.bmp
"""

import struct
import sys

from png_reading import PngError, decode_png, opaque_rows

# 96 pixels per inch, as the window is designed.
PIXELS_PER_METRE = 3780


def bitmap(width, height, channels, rows):
    padding = b"\0" * ((4 - width * 3 % 4) % 4)
    lines = []
    for row in opaque_rows(channels, rows):
        line = bytearray(len(row))
        # RGB to the bitmap's BGR.
        line[0::3], line[1::3], line[2::3] = row[2::3], row[1::3], row[0::3]
        lines.append(bytes(line) + padding)
    # Bottom-up, as a bitmap with a positive height is stored.
    pixels = b"".join(reversed(lines))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    try:
        with open(argv[0], "rb") as source:
            picture = bitmap(*decode_png(source.read(), argv[0]))
    except (PngError, OSError) as error:
        print(f"png2bmp.py: {error}", file=sys.stderr)
        return 1
    with open(argv[1], "wb") as target:
        target.write(picture)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
