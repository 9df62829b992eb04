"""The artwork tool over the catalogues: every picture text fits in every
language, each catalogue has its pictures, and a translation that does not
fit stops the tool with its language, picture and text named.

Run by ctest with ARTWORK (the tool), LRELEASE (Qt's) and
QT_QPA_PLATFORM=offscreen in the environment. Whether the kept pictures match
what the tool paints today is not checked: that depends on the font
renderer's version.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PICTURES = ("welcome", "banner", "finish")

sys.path.insert(0, str(ROOT / "tools" / "ui2win"))
from png2bmp import bitmap  # noqa: E402
from bmp_reading import decode_bmp  # noqa: E402
from png_reading import decode_png  # noqa: E402


def catalogues():
    return sorted(path.stem[len("tolmerith_"):] for path in (ROOT / "translations").glob("tolmerith_*.ts"))


def bitmap_size(path):
    width, height = struct.unpack("<ii", path.read_bytes()[18:26])
    return width, abs(height)


def png_shape(path):
    """Width, height, bit depth and colour type from the PNG's header."""
    data = path.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", path
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    return width, height, depth, colour


RGB = 2


def run_tool(output, catalogue_folder=None):
    command = [os.environ["ARTWORK"], str(output)]
    if catalogue_folder is not None:
        command.append(str(catalogue_folder))
    return subprocess.run(command, capture_output=True, text=True, timeout=60)


def write_catalogue(folder, language, translations):
    """A catalogue of the Artwork texts, compiled as the program's are."""
    messages = "".join(
        f"<message><source>{escape(source)}</source><translation>{escape(text)}</translation></message>"
        for source, text in translations.items()
    )
    source = folder / f"tolmerith_{language}.ts"
    source.write_text(
        '<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS>'
        f'<TS version="2.1" language="{language}"><context><name>Artwork</name>{messages}</context></TS>',
        encoding="utf-8",
    )
    subprocess.run([os.environ["LRELEASE"], "-silent", str(source)], check=True)


class PicturesTest(unittest.TestCase):
    def shape_of(self, path, name):
        expected = bitmap_size(ASSETS / f"{name}.bmp")
        self.assertEqual(png_shape(path), (*expected, 8, RGB), path)

    def test_every_catalogue_fits_and_gets_its_pictures(self):
        with tempfile.TemporaryDirectory() as output:
            result = run_tool(output)
            self.assertEqual(result.returncode, 0, result.stderr)
            for catalogue in catalogues():
                for name in PICTURES:
                    with self.subTest(catalogue=catalogue, picture=name):
                        self.shape_of(Path(output) / catalogue / f"{name}.png", name)

    def test_every_catalogue_has_its_pictures_kept(self):
        for catalogue in catalogues():
            for name in PICTURES:
                with self.subTest(catalogue=catalogue, picture=name):
                    self.shape_of(ASSETS / catalogue / f"{name}.png", name)
        kept = {path.parent.name for path in ASSETS.glob("*/welcome.png")}
        self.assertEqual(kept - set(catalogues()), set(), "pictures kept for a language without a catalogue")

    def test_pictures_follow_the_catalogue(self):
        slogan = "Files gone for good."
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            write_catalogue(folder, "de", {slogan: "Dateien endgültig gelöscht."})
            write_catalogue(folder, "nl", {})
            result = run_tool(folder / "out", folder)
            self.assertEqual(result.returncode, 0, result.stderr)
            for name in PICTURES:
                english = (folder / "out" / f"{name}.bmp").read_bytes()
                untranslated = bitmap(*decode_png((folder / "out" / "nl" / f"{name}.png").read_bytes(), name))
                translated = bitmap(*decode_png((folder / "out" / "de" / f"{name}.png").read_bytes(), name))
                with self.subTest(picture=name):
                    # A Latin-script language without a translation is painted
                    # exactly as English.
                    self.assertEqual(untranslated, english)
                    self.assertEqual(translated != english, name == "banner")

    def test_words_written_right_to_left_start_at_the_right_and_the_drawing_stays(self):
        with tempfile.TemporaryDirectory() as output:
            output = Path(output)
            result = run_tool(output)
            self.assertEqual(result.returncode, 0, result.stderr)
            _, _, channels, rows = decode_png((output / "he" / "finish.png").read_bytes(), "he")
            english = decode_bmp((output / "finish.bmp").read_bytes(), "finish")[3]

            def pixel(x, y):
                return tuple(rows[y][x * channels: x * channels + 3])

            # The tick's badge heads the words: at the column's right edge
            # (212 + 240 - 17), not its left one (212 + 17).
            blue, paper = (0x2E, 0x6D, 0xB4), (0xFF, 0xFF, 0xFF)
            self.assertEqual(pixel(435, 80), blue)
            self.assertEqual(pixel(229, 80), paper)
            # The robot's side of the picture is drawn as in English, not mirrored.
            self.assertEqual([row[: 200 * channels] for row in rows], [row[: 200 * 3] for row in english])


# Translations made up to overflow one place each, far past any rounding.
TOO_LONG = "Ein übergebener Ordner wird Datei für Datei geleert und entfernt, sobald er leer ist. "
UNFIT = [
    ("de", "The process is complete.", "Der Vorgang ist nun endgültig und vollständig abgeschlossen.", "finish"),
    ("de", "Thank you for using Brisvane.", "Vielen herzlichen Dank, dass Sie sich für Brisvane entschieden haben.",
     "finish"),
    ("ru", "Files gone for good.", "Файлы удалены навсегда и безвозвратно, без всякой надежды на восстановление.",
     "banner"),
    ("de", "Click Next to choose the files.", "Donaudampfschifffahrtsgesellschaftskapitänsmützenabzeichenhersteller",
     "welcome"),
    ("de", "A folder handed to it is emptied file by file and removed once empty. It cannot remove file names "
     "from the file system.", TOO_LONG * 8, "welcome"),
    ("ja", "A folder handed to it is emptied file by file and removed once empty. It cannot remove file names "
     "from the file system.", "渡されたフォルダーはファイルごとに空にされ、空になると削除されます。" * 8, "welcome"),
    ("zh_CN", "The process is complete.", "处理已经全部完成，所有文件都已经被彻底地清除干净了。", "finish"),
    # Tahoma has no kana: a fallback font would draw them unnoticed.
    ("de", "All files are erased.", "Alle Dateien sind 消去.", "finish"),
]


class UnfitTranslationTest(unittest.TestCase):
    def test_a_text_that_does_not_fit_stops_the_tool_and_is_named(self):
        for language, source, text, picture in UNFIT:
            with self.subTest(language=language, text=text[:40]), tempfile.TemporaryDirectory() as folder:
                folder = Path(folder)
                write_catalogue(folder, language, {source: text})
                result = run_tool(folder / "out", folder)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(f"{language}, {picture}: ", result.stderr)
                self.assertIn(text[:40], result.stderr)
                written = {path.stem for path in (folder / "out" / language).glob("*.png")}
                self.assertEqual(written, set(PICTURES) - {picture}, "the other pictures are still painted")

    def test_a_script_without_a_chosen_font_stops_the_tool(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = Path(folder)
            write_catalogue(folder, "el", {})
            result = run_tool(folder / "out", folder)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("no font is chosen for the script of el", result.stderr)


if __name__ == "__main__":
    unittest.main()
