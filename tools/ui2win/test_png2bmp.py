"""Tests of png2bmp: the bitmaps the window shows, made from the PNGs kept.

    python3 -m unittest discover -s tools/ui2win
"""

import os
import subprocess
import sys
import tempfile
import unittest

import png2bmp

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOL = os.path.join(ROOT, "tools", "ui2win", "png2bmp.py")


class Png2BmpTest(unittest.TestCase):
    def test_a_kept_bitmap_comes_back_byte_for_byte(self):
        # ImageMagick writes the PNG (every row filter it chooses); the bitmap
        # made from it is the one the artwork tool wrote.
        original = os.path.join(ROOT, "assets", "banner.bmp")
        with tempfile.TemporaryDirectory() as folder:
            png = os.path.join(folder, "banner.png")
            made = os.path.join(folder, "banner.bmp")
            subprocess.run(["convert", original, "-define", "png:color-type=2", png], check=True)
            subprocess.run([sys.executable, TOOL, png, made], check=True)
            with open(original, "rb") as expected, open(made, "rb") as actual:
                self.assertEqual(expected.read(), actual.read())

    def test_transparency_is_laid_over_white_and_rows_padded(self):
        # One row of three pixels: opaque red, transparent, half-transparent black.
        rows = [bytearray([255, 0, 0, 255, 9, 9, 9, 0, 0, 0, 0, 128])]
        made = png2bmp.bitmap(3, 1, 4, rows)
        pixels = made[54:]
        self.assertEqual(pixels, bytes([0, 0, 255, 255, 255, 255, 127, 127, 127]) + b"\0" * 3)

    def test_a_file_that_is_not_a_png_is_refused(self):
        with tempfile.NamedTemporaryFile(suffix=".png") as bad, tempfile.TemporaryDirectory() as folder:
            bad.write(b"GIF89a")
            bad.flush()
            result = subprocess.run([sys.executable, TOOL, bad.name, os.path.join(folder, "out.bmp")],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("not a PNG", result.stderr)


if __name__ == "__main__":
    unittest.main()
