"""Reads the bitmaps the artwork tool writes: 24-bit, uncompressed. Shared by
the tools that turn them into what the Windows program carries."""

import struct


class BmpError(Exception):
    pass


def decode_bmp(data, name):
    """(width, height, 3, rows): rows top to bottom, RGB, as decode_png gives them."""
    if len(data) < 54 or data[:2] != b"BM":
        raise BmpError(f"{name} is not a bitmap")
    (offset,) = struct.unpack("<I", data[10:14])
    width, height, _, depth, compression = struct.unpack("<iiHHI", data[18:34])
    if depth != 24 or compression != 0 or width <= 0 or height == 0:
        raise BmpError(f"{name}: only 24-bit uncompressed bitmaps are read")
    stride = (width * 3 + 3) // 4 * 4
    if offset + stride * abs(height) > len(data):
        raise BmpError(f"{name} is cut short")
    rows = []
    for line in range(abs(height)):
        # A positive height stores the bottom row first.
        stored = abs(height) - 1 - line if height > 0 else line
        start = offset + stored * stride
        bgr = data[start : start + width * 3]
        rgb = bytearray(width * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return width, abs(height), 3, rows
