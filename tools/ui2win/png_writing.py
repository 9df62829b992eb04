"""Writes the PNGs the Windows program carries and decodes at start: 8-bit
RGB, an alpha channel laid over white, and nothing else in them (no gamma or
colour profile for the system's decoder to apply), so that they decode to
exactly the pixels the window showed as bitmaps."""

import struct
import zlib

from png_reading import PNG_SIGNATURE, opaque_rows


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def encode_png(width, height, channels, rows):
    """rows top to bottom, `channels` bytes a pixel (3 for RGB, 4 for RGBA)."""
    # Every row unfiltered: the artwork's flat colours compress smaller so
    # than with any of the row filters.
    raw = b"".join(b"\0" + row for row in opaque_rows(channels, rows))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
