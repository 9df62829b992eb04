#!/usr/bin/env python3
"""Turns the window's description (Unit1.ui) into what the Windows build needs.

The Qt build reads the .ui itself; the Windows build has no such reader, so
this script, run by the build, writes
  - a C++ header with one constexpr row per component, in the order the
    window creates them, for the hand-written code to read; and
  - a resource script fragment with the window's icon and every picture the
    .ui shows: each bitmap found through the .ui's .qrc file is written again
    as a PNG into the pictures folder, which the program carries (RCDATA) and
    decodes at start, a fraction of the bitmap's size.

Usage: ui2win.py UI --header OUT.h --rc OUT.rc --icon ICON.ico --pictures FOLDER
"""

import argparse
import os
import sys
import xml.etree.ElementTree as ElementTree

from bmp_reading import BmpError, decode_bmp
from png_writing import encode_png

# Qt widget class -> the component kind the Windows window builds.
KINDS = {
    "QStackedWidget": "Notebook",
    "QPushButton": "Button",
    "QTableView": "ListView",
    "QListView": "ListBox",
    "QProgressBar": "ProgressBar",
    "QFrame": "Panel",
}

# QFrame's shape and shadow -> the panel's frame.
FRAMES = {
    ("QFrame::NoFrame", None): "None",
    ("QFrame::Panel", "QFrame::Raised"): "Raised",
    ("QFrame::Panel", "QFrame::Sunken"): "Sunken",
}

# Resource ids: the window's icon comes first, as the shell shows the lowest
# numbered icon for the program; the pictures follow in the order first used.
ICON_ID = 1
FIRST_PICTURE_ID = 101


class UiError(Exception):
    pass


class Component:
    def __init__(self, name, kind, parent, rect):
        self.name = name
        self.kind = kind
        self.parent = parent  # a Component, or None for the window
        self.rect = rect
        self.frame = "None"
        self.caption = ""
        self.accessible_name = ""
        self.accessible_description = ""
        self.resource = 0
        self.picture = ""
        self.tab_order = -1
        self.children = []


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def text_of(widget, name):
    node = prop(widget, name)
    if node is None:
        return None
    value = node.find("string")
    if value is None:
        raise UiError(f"{widget.get('name')}: property {name} is not a string")
    return value.text or ""


def enum_of(widget, name):
    node = prop(widget, name)
    if node is None:
        return None
    return node.find("enum").text


def rect_of(widget):
    node = prop(widget, "geometry")
    if node is None:
        return None
    rect = node.find("rect")
    return tuple(int(rect.find(edge).text) for edge in ("x", "y", "width", "height"))


class QrcFiles:
    """Maps ':/prefix/file' names to the files a .qrc lists."""

    def __init__(self):
        self.files = {}

    def load(self, qrc_path):
        root = ElementTree.parse(qrc_path).getroot()
        folder = os.path.dirname(os.path.abspath(qrc_path))
        for resource in root.iter("qresource"):
            prefix = resource.get("prefix", "/").strip("/")
            for entry in resource.iter("file"):
                alias = entry.get("alias", entry.text)
                name = ":/" + "/".join(part for part in (prefix, alias) if part)
                self.files[name] = os.path.join(folder, entry.text)

    def path(self, name):
        try:
            return self.files[name]
        except KeyError:
            raise UiError(f"{name} is in no resource file the .ui includes") from None


class Reader:
    def __init__(self, ui_path):
        self.ui_path = ui_path
        self.root = ElementTree.parse(ui_path).getroot()
        self.qrc = QrcFiles()
        ui_folder = os.path.dirname(os.path.abspath(ui_path))
        for include in self.root.iter("include"):
            self.qrc.load(os.path.join(ui_folder, include.get("location")))
        self.bitmaps = {}  # file path -> resource id
        self.icon = None

    def read(self):
        top = self.root.find("widget")
        window = Component(top.get("name"), "Window", None, rect_of(top))
        window.caption = text_of(top, "windowTitle") or ""
        icon = prop(top, "windowIcon")
        if icon is not None:
            self.icon = self.qrc.path(icon.find("iconset/normaloff").text)
            window.resource = ICON_ID
        self.read_children(top, window)
        self.apply_tab_order(window)
        return window

    def read_children(self, widget, parent):
        for child in widget.findall("widget"):
            parent.children.append(self.read_widget(child, parent))

    def read_widget(self, widget, parent):
        name = widget.get("name")
        qt_class = widget.get("class")
        if parent.kind == "Notebook":
            # A page fills its notebook and carries no geometry of its own.
            _, _, width, height = parent.rect
            component = Component(name, "Page", parent, (0, 0, width, height))
        else:
            rect = rect_of(widget)
            if rect is None:
                raise UiError(f"{name} has no geometry")
            component = Component(name, self.kind_of(widget, qt_class), parent, rect)
        component.caption = text_of(widget, "text") or ""
        component.accessible_name = text_of(widget, "accessibleName") or ""
        component.accessible_description = text_of(widget, "accessibleDescription") or ""
        if component.kind == "Panel":
            shape = enum_of(widget, "frameShape")
            shadow = enum_of(widget, "frameShadow") if shape != "QFrame::NoFrame" else None
            try:
                component.frame = FRAMES[(shape, shadow)]
            except KeyError:
                raise UiError(f"{name}: frame {shape} {shadow} has no Windows counterpart") from None
        if component.kind == "Picture":
            component.resource, component.picture = self.bitmap_of(prop(widget, "pixmap").find("pixmap").text)
        self.read_children(widget, component)
        return component

    def kind_of(self, widget, qt_class):
        if qt_class == "QLabel":
            return "Picture" if prop(widget, "pixmap") is not None else "Label"
        try:
            return KINDS[qt_class]
        except KeyError:
            raise UiError(f"{widget.get('name')}: {qt_class} has no Windows counterpart") from None

    def bitmap_of(self, name):
        """The picture's resource id and its file name."""
        path = self.qrc.path(name)
        if not path.lower().endswith(".bmp"):
            raise UiError(f"{name}: the Windows build reads only BMP pictures")
        return self.bitmaps.setdefault(path, FIRST_PICTURE_ID + len(self.bitmaps)), os.path.basename(path)

    def apply_tab_order(self, window):
        by_name = {component.name: component for component in walk(window)}
        tabstops = self.root.find("tabstops")
        for position, stop in enumerate(tabstops.findall("tabstop") if tabstops is not None else []):
            try:
                by_name[stop.text].tab_order = position
            except KeyError:
                raise UiError(f"tab stop {stop.text} names no component") from None


def walk(component):
    yield component
    for child in component.children:
        yield from walk(child)


def creation_order(window):
    """Parents before their children; among siblings, the tab stops first in
    tab order, then the rest as the .ui lists them. Windows walks the tab
    order through the children in the order they were created."""
    rows = []

    def visit(component):
        rows.append(component)
        tabbed = sorted((c for c in component.children if c.tab_order >= 0), key=lambda c: c.tab_order)
        untabbed = [c for c in component.children if c.tab_order < 0]
        for child in tabbed + untabbed:
            visit(child)

    visit(window)
    return rows


def cpp_string(text):
    """A narrow C++ literal holding the UTF-8 bytes; octal escapes cannot run
    into a following digit the way hexadecimal ones can."""
    out = []
    for byte in text.encode("utf-8"):
        char = chr(byte)
        if char in '"\\' or byte < 0x20 or byte >= 0x7F:
            out.append(f"\\{byte:03o}")
        else:
            out.append(char)
    return '"' + "".join(out) + '"'


def header_text(rows, ui_name):
    index = {id(component): position for position, component in enumerate(rows)}
    lines = [
        f"// Generated from {ui_name} by tools/ui2win/ui2win.py. Do not edit.",
        "#pragma once",
        "",
        '#include "FormLayout.h"',
        "",
        "#include <array>",
        "",
        "// Form1's components in the order the window creates them.",
        f"inline constexpr std::array<Component, {len(rows)}> form1Layout{{{{",
    ]
    for component in rows:
        parent = index[id(component.parent)] if component.parent is not None else -1
        x, y, width, height = component.rect
        lines.append(
            f"    {{{cpp_string(component.name)}, ComponentKind::{component.kind}, PanelFrame::{component.frame}, "
            f"{parent}, {{{x}, {y}, {width}, {height}}}, {cpp_string(component.caption)}, "
            f"{cpp_string(component.accessible_name)}, {cpp_string(component.accessible_description)}, "
            f"{component.resource}, {cpp_string(component.picture)}, {component.tab_order}}},"
        )
    lines += ["}};", ""]
    return "\n".join(lines)


def rc_string(path):
    if '"' in path:
        raise UiError(f"{path}: a resource file name cannot hold a quote")
    return '"' + path.replace("\\", "/") + '"'


def carried_picture(pictures, bitmap):
    """Where the program's PNG of `bitmap` is written."""
    return os.path.join(pictures, os.path.splitext(os.path.basename(bitmap))[0] + ".png")


def write_pictures(reader, pictures):
    os.makedirs(pictures, exist_ok=True)
    for path in reader.bitmaps:
        with open(path, "rb") as source:
            picture = encode_png(*decode_bmp(source.read(), path))
        with open(carried_picture(pictures, path), "wb") as out:
            out.write(picture)


def rc_text(reader, icon_path, pictures, ui_name):
    lines = [f"// Generated from {ui_name} by tools/ui2win/ui2win.py. Do not edit."]
    if reader.icon is not None:
        lines.append(f"{ICON_ID} ICON {rc_string(icon_path)}")
    for path, resource in sorted(reader.bitmaps.items(), key=lambda item: item[1]):
        lines.append(f"{resource} RCDATA {rc_string(carried_picture(pictures, path))}")
    lines.append("")
    return "\n".join(lines)


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ui")
    parser.add_argument("--header", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("--icon", required=True, help="the .ico the window's icon is compiled from")
    parser.add_argument("--pictures", required=True, help="the folder the window's pictures are written to")
    args = parser.parse_args(argv)
    try:
        reader = Reader(args.ui)
        rows = creation_order(reader.read())
        write_pictures(reader, args.pictures)
    except (UiError, BmpError, ElementTree.ParseError, OSError) as error:
        print(f"ui2win: {args.ui}: {error}", file=sys.stderr)
        return 1
    ui_name = os.path.basename(args.ui)
    write(args.header, header_text(rows, ui_name))
    write(args.rc, rc_text(reader, args.icon, args.pictures, ui_name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
