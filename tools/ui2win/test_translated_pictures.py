"""Tests of translated_pictures: the pictures drawn in a language, carried
under the names the window asks for."""

import os
import subprocess
import tempfile
import unittest

import translated_pictures
from bmp_reading import decode_bmp
from png_reading import decode_png

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


class TranslatedPictures(unittest.TestCase):
    def run_tool(self, folder, pictures, form="--pictures"):
        rc = os.path.join(folder, "pictures.rc")
        status = translated_pictures.main(
            ["--root", os.path.join(folder, "assets"), form, os.path.join(folder, "out"), "--rc", rc, *pictures])
        with open(rc, encoding="utf-8") as text:
            return status, [line for line in text.read().splitlines() if not line.startswith("//")]

    def test_each_picture_is_carried_under_a_name_after_its_catalogue(self):
        with tempfile.TemporaryDirectory() as folder:
            pictures = []
            for catalogue, picture in [("pt_BR", "finish"), ("de", "welcome")]:
                os.makedirs(os.path.join(folder, "assets", catalogue), exist_ok=True)
                png = os.path.join(folder, "assets", catalogue, picture + ".png")
                subprocess.run(["convert", os.path.join(ROOT, "assets", picture + ".bmp"),
                                "-define", "png:color-type=2", png], check=True)
                pictures.append(png)
            with open(os.path.join(ROOT, "assets", "welcome.bmp"), "rb") as original:
                welcome = original.read()
            made = os.path.join(folder, "out")
            for form, kind, extension in [("--pictures", "RCDATA", "png"), ("--bitmaps", "BITMAP", "bmp")]:
                with self.subTest(form):
                    status, lines = self.run_tool(folder, pictures, form)
                    self.assertEqual(status, 0)
                    self.assertEqual(lines, [f'de/welcome.bmp {kind} "{made}/de/welcome.{extension}"',
                                             f'pt_BR/finish.bmp {kind} "{made}/pt_BR/finish.{extension}"'])
                    with open(os.path.join(made, "de", "welcome." + extension), "rb") as written:
                        written = written.read()
                    if form == "--bitmaps":
                        # The very bitmap the artwork tool wrote.
                        self.assertEqual(written, welcome)
                    else:
                        # Written again, to the same pixels.
                        width, height, channels, rows = decode_png(written, "welcome.png")
                        self.assertEqual((width, height, channels, [bytes(row) for row in rows]),
                                         decode_bmp(welcome, "welcome.bmp"))

    def test_no_pictures_leave_the_english_ones_alone(self):
        with tempfile.TemporaryDirectory() as folder:
            self.assertEqual(self.run_tool(folder, []), (0, []))

    def test_a_picture_outside_a_catalogue_folder_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            stray = os.path.join(folder, "assets", "welcome.png")
            os.makedirs(os.path.dirname(stray))
            with open(stray, "wb"):
                pass
            rc = os.path.join(folder, "pictures.rc")
            self.assertEqual(translated_pictures.main(
                ["--root", os.path.join(folder, "assets"), "--pictures", folder, "--rc", rc, stray]), 1)
            self.assertFalse(os.path.exists(rc))


if __name__ == "__main__":
    unittest.main()
