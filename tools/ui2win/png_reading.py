"""Reads the PNGs the artwork tool writes: 8-bit RGB or RGBA, not interlaced.
Shared by the tools that turn them into what the Windows program carries."""

import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngError(Exception):
    pass


def paeth(left, up, up_left):
    estimate = left + up - up_left
    to_left, to_up, to_up_left = abs(estimate - left), abs(estimate - up), abs(estimate - up_left)
    if to_left <= to_up and to_left <= to_up_left:
        return left
    return up if to_up <= to_up_left else up_left


def unfilter(data, width, height, channels):
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    position = 0
    for _ in range(height):
        kind = data[position]
        row = bytearray(data[position + 1 : position + 1 + stride])
        position += 1 + stride
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                row[i] = (row[i] + paeth(left, up, up_left)) & 0xFF
            elif kind != 0:
                raise PngError(f"unknown PNG row filter {kind}")
        rows.append(row)
        previous = row
    return rows


def decode_png(png, name):
    """(width, height, channels, rows): rows top to bottom, `channels` bytes
    a pixel (3 for RGB, 4 for RGBA)."""
    if not png.startswith(PNG_SIGNATURE):
        raise PngError(f"{name} is not a PNG")
    position = len(PNG_SIGNATURE)
    header = None
    compressed = bytearray()
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position : position + 8])
        body = png[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None:
        raise PngError(f"{name} has no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise PngError(f"{name}: only 8-bit RGB or RGBA PNGs without interlacing are read")
    channels = 4 if colour == 6 else 3
    return width, height, channels, unfilter(zlib.decompress(bytes(compressed)), width, height, channels)


def over_white(value, alpha):
    return (value * alpha + 255 * (255 - alpha) + 127) // 255


def opaque_rows(channels, rows):
    """The rows as RGB, an alpha channel laid over white, the pictures' ground."""
    if channels == 3:
        return [bytes(row) for row in rows]
    opaque = []
    for row in rows:
        line = bytearray()
        for x in range(0, len(row), 4):
            alpha = row[x + 3]
            line += bytes(over_white(value, alpha) for value in row[x : x + 3])
        opaque.append(bytes(line))
    return opaque
