"""Tests of ui2win: the table the Windows window is built from.

    python3 -m unittest discover -s tools/ui2win
"""

import os
import re
import tempfile
import textwrap
import unittest

import png2bmp
import ui2win
from bmp_reading import decode_bmp
from png_reading import decode_png

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UNIT1 = os.path.join(ROOT, "src", "Unit1.ui")


def generate(ui_path):
    """The status, the header, the resource fragment (its pictures' folder
    written as PICTURES) and the pictures written, by file name."""
    with tempfile.TemporaryDirectory() as out:
        header, rc = os.path.join(out, "layout.h"), os.path.join(out, "resources.rc")
        pictures = os.path.join(out, "pictures")
        status = ui2win.main([ui_path, "--header", header, "--rc", rc, "--icon", "/build/tolmerith.ico",
                              "--pictures", pictures])
        if status != 0:
            return status, None, None, None
        written = {}
        for name in os.listdir(pictures):
            with open(os.path.join(pictures, name), "rb") as png:
                written[name] = png.read()
        with open(header, encoding="utf-8") as h, open(rc, encoding="utf-8") as r:
            return status, h.read(), r.read().replace(pictures, "PICTURES"), written


ROW = re.compile(
    r'\{"(?P<name>\w+)", ComponentKind::(?P<kind>\w+), PanelFrame::(?P<frame>\w+), (?P<parent>-?\d+), '
    r"\{(?P<x>\d+), (?P<y>\d+), (?P<width>\d+), (?P<height>\d+)\}, \"(?P<caption>[^\"]*)\", "
    r'"(?P<accessible>[^"]*)", "(?P<description>[^"]*)", (?P<resource>\d+), "(?P<picture>[^"]*)", '
    r"(?P<tab>-?\d+)\},"
)


def rows_of(header):
    return [match.groupdict() for match in ROW.finditer(header)]


def unescape(literal):
    """The bytes a C++ narrow literal body stands for."""
    out = bytearray()
    i = 0
    while i < len(literal):
        if literal[i] == "\\":
            out.append(int(literal[i + 1 : i + 4], 8))
            i += 4
        else:
            out += literal[i].encode("ascii")
            i += 1
    return bytes(out)


class Unit1Table(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        status, cls.header, cls.rc, cls.pictures = generate(UNIT1)
        assert status == 0
        cls.rows = rows_of(cls.header)
        cls.by_name = {row["name"]: row for row in cls.rows}

    def test_every_component_has_a_row(self):
        count = int(re.search(r"std::array<Component, (\d+)>", self.header).group(1))
        self.assertEqual(len(self.rows), count)
        self.assertEqual(len(self.by_name), count)

    def test_parents_come_before_their_children(self):
        self.assertEqual(self.rows[0]["kind"], "Window")
        self.assertEqual(self.rows[0]["parent"], "-1")
        for row, component in enumerate(self.rows[1:], start=1):
            self.assertLess(int(component["parent"]), row, component["name"])

    def test_keyboard_order_is_the_creation_order(self):
        # Windows tabs through controls in the order they were created; the
        # page's controls come after the three buttons under the notebook.
        tabbed = [row["name"] for row in self.rows if row["tab"] != "-1"]
        self.assertEqual(tabbed, ["btnBack", "btnNext", "Button3", "Button4", "Button5", "Button6", "ListView",
                                  "ListBox1"])
        self.assertEqual([self.by_name[name]["tab"] for name in tabbed], [str(n) for n in range(8)])

    def test_pages_fill_the_notebook_in_order(self):
        notebook = self.rows.index(self.by_name["Notebook1"])
        pages = [row for row in self.rows if row["kind"] == "Page"]
        self.assertEqual([page["name"] for page in pages], ["welcome", "addFiles", "process", "finish"])
        for page in pages:
            self.assertEqual(int(page["parent"]), notebook)
            self.assertEqual((page["x"], page["y"], page["width"], page["height"]), ("0", "0", "477", "318"))

    def test_kinds_frames_and_places(self):
        cases = [
            ("Form1", "Window", "None", ("0", "0", "477", "358")),
            ("ListView", "ListView", "None", ("8", "72", "458", "209")),
            ("ProgressBar1", "ProgressBar", "None", ("16", "272", "443", "17")),
            ("Label1", "Label", "None", ("16", "295", "46", "13")),
            ("Image4", "Picture", "None", ("0", "66", "475", "177")),
            ("Label2", "Label", "None", ("16", "74", "443", "13")),
            ("ListBox1", "ListBox", "None", ("16", "91", "443", "146")),
            ("Panel2", "Panel", "Raised", ("0", "318", "477", "4")),
            ("Panel1", "Panel", "None", ("0", "322", "477", "36")),
        ]
        for name, kind, frame, place in cases:
            with self.subTest(name):
                row = self.by_name[name]
                self.assertEqual((row["kind"], row["frame"]), (kind, frame))
                self.assertEqual((row["x"], row["y"], row["width"], row["height"]), place)

    def test_texts(self):
        self.assertEqual(self.by_name["Button5"]["caption"], "&Remove files")
        self.assertEqual(self.by_name["ListView"]["accessible"], "Files to erase")
        self.assertEqual(self.by_name["ListBox1"]["accessible"], "Files not erased")
        self.assertEqual(self.by_name["ProgressBar1"]["accessible"], "Erase progress")
        # A picture's description is what a reader says of what it shows.
        self.assertEqual(self.by_name["Image2"]["accessible"], "Tolmerith banner")
        self.assertEqual(unescape(self.by_name["Image2"]["description"]).decode("utf-8"),
                         "The maker's banner: an emblem of a page coming out as strips, beside the name Tolmerith "
                         "and the slogan Files gone for good.")
        self.assertEqual(self.by_name["Button5"]["description"], "")

    def test_pictures_share_a_resource_per_file_and_the_rc_lists_each_once(self):
        self.assertEqual(self.by_name["Image1"]["resource"], self.by_name["Image2"]["resource"])
        lines = [line for line in self.rc.splitlines() if not line.startswith("//")]
        self.assertEqual(lines[0], '1 ICON "/build/tolmerith.ico"')
        self.assertEqual(self.by_name["Form1"]["resource"], "1")
        carried = dict(re.fullmatch(r'(\d+) RCDATA "(.*)"', line).groups() for line in lines[1:])
        self.assertEqual(len(carried), 4)
        self.assertEqual(len(self.pictures), 4)
        for name, picture in [("Image3", "welcome"), ("Image1", "banner"), ("Image4", "process"), ("Image5", "finish")]:
            self.assertEqual(carried[self.by_name[name]["resource"]], f"PICTURES/{picture}.png")
            self.assertEqual(self.by_name[name]["picture"], picture + ".bmp")

    def test_each_picture_is_carried_as_a_png_of_the_bitmaps_pixels(self):
        for picture, png in self.pictures.items():
            with self.subTest(picture):
                with open(os.path.join(ROOT, "assets", picture.replace(".png", ".bmp")), "rb") as bmp:
                    expected = decode_bmp(bmp.read(), picture)
                width, height, channels, rows = decode_png(png, picture)
                self.assertEqual((width, height, channels, [bytes(row) for row in rows]), expected)
                # A fifth of the bitmap's size at most.
                self.assertLess(len(png) * 5, width * height * 3)


class Literals(unittest.TestCase):
    def test_texts_survive_as_utf8_bytes(self):
        for text in ["&Next", "Движа глюка, аднака!!!", 'say "hi" \\ 7', "é1", "\t"]:
            with self.subTest(text):
                literal = ui2win.cpp_string(text)
                self.assertTrue(literal.startswith('"') and literal.endswith('"'))
                body = literal[1:-1]
                self.assertNotRegex(body, r'(?<!\\)"')
                self.assertEqual(unescape(body), text.encode("utf-8"))


PICTURE_A = '<property name="pixmap"><pixmap resource="pictures.qrc">:/pictures/a.bmp</pixmap></property>'
MINIMAL_QRC = """<!DOCTYPE RCC><RCC version="1.0"><qresource prefix="/pictures">
<file>a.bmp</file><file>a.png</file></qresource></RCC>"""


def ui_with(children, tabstops=""):
    return textwrap.dedent(
        f"""<?xml version="1.0" encoding="UTF-8"?>
        <ui version="4.0"><class>T</class>
         <widget class="QWidget" name="Form1">
          <property name="geometry"><rect><x>0</x><y>0</y><width>100</width><height>100</height></rect></property>
          {children}
         </widget>
         <tabstops>{tabstops}</tabstops>
         <resources><include location="pictures.qrc"/></resources>
        </ui>"""
    )


def widget(qt_class, name, extra=""):
    return (
        f'<widget class="{qt_class}" name="{name}"><property name="geometry"><rect><x>1</x><y>2</y>'
        f"<width>3</width><height>4</height></rect></property>{extra}</widget>"
    )


class Refusals(unittest.TestCase):
    """What the Windows window cannot build is refused at build time, not
    dropped from the window."""

    def generate(self, ui_text, picture=png2bmp.bitmap(1, 1, 3, [b"\1\2\3"])):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "pictures.qrc"), "w") as qrc:
                qrc.write(MINIMAL_QRC)
            with open(os.path.join(folder, "a.bmp"), "wb") as bmp:
                bmp.write(picture)
            path = os.path.join(folder, "Unit1.ui")
            with open(path, "w", encoding="utf-8") as ui:
                ui.write(ui_text)
            return generate(path)[0]

    def test_a_well_formed_description_passes(self):
        self.assertEqual(self.generate(ui_with(widget("QLabel", "Image", PICTURE_A))), 0)

    def test_refused(self):
        cases = {
            "a widget class with no counterpart": ui_with(widget("QLineEdit", "Edit")),
            "a frame with no counterpart": ui_with(
                widget("QFrame", "Panel", '<property name="frameShape"><enum>QFrame::StyledPanel</enum></property>')
            ),
            "a tab stop naming nothing": ui_with(widget("QPushButton", "Button"), "<tabstop>Missing</tabstop>"),
            "a picture outside the resources": ui_with(
                widget("QLabel", "Image", '<property name="pixmap"><pixmap>:/pictures/b.bmp</pixmap></property>')
            ),
            "a picture that is not a bitmap": ui_with(
                widget("QLabel", "Image", '<property name="pixmap"><pixmap>:/pictures/a.png</pixmap></property>')
            ),
            "a control without geometry": ui_with('<widget class="QPushButton" name="Button"/>'),
        }
        for what, text in cases.items():
            with self.subTest(what):
                self.assertEqual(self.generate(text), 1)

    def test_a_bitmap_that_cannot_be_read_is_refused(self):
        self.assertEqual(self.generate(ui_with(widget("QLabel", "Image", PICTURE_A)), b"BM not a bitmap"), 1)


if __name__ == "__main__":
    unittest.main()
