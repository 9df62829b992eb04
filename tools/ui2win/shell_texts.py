#!/usr/bin/env python3
"""Writes the texts Windows shows of the program outside its window (named
with their ids in src/windows/ShellTexts.h) as string tables, one per
catalogue, for the .exe, and as definitions for the installer.

The shell reads a text given as "@<program>,-<id>" from the program's string
table in the user's display language, so each catalogue's table is labelled
with its language: LANGUAGE <primary>, <sublanguage>, the sublanguage neutral
for a catalogue without a territory ("de" serves de_AT too). A text a
catalogue has not finished is written in English there: the shell takes the
whole table of one language and never looks for a single text in another.

English is labelled U.S. English rather than neutral: Wine's loader takes a
neutral table before the one of the user's language, so a neutral one would
hide every other there; U.S. English is the last language it tries for a
language without a table.

The installer's definitions give each text's name its id and its English
text: <?define explorerVerbId = 101 ?>, <?define explorerVerb = Erase with ...?>.

Usage: shell_texts.py --header ShellTexts.h --rc OUT.rc --wxi OUT.wxi tolmerith_de.ts ...
"""

import argparse
import re
import sys
import xml.etree.ElementTree as ElementTree

from ts2win import CatalogueError, read_catalogue

# Windows' primary language ids (winnt.h LANG_*).
LANGUAGES = {
    "ar": 0x01, "bg": 0x02, "ca": 0x03, "zh": 0x04, "cs": 0x05, "da": 0x06, "de": 0x07, "el": 0x08,
    "en": 0x09, "es": 0x0A, "fi": 0x0B, "fr": 0x0C, "he": 0x0D, "hu": 0x0E, "it": 0x10, "ja": 0x11,
    "ko": 0x12, "nl": 0x13, "nb": 0x14, "pl": 0x15, "pt": 0x16, "ro": 0x18, "ru": 0x19, "sk": 0x1B,
    "sv": 0x1D, "th": 0x1E, "tr": 0x1F, "id": 0x21, "uk": 0x22, "fa": 0x29, "vi": 0x2A, "hi": 0x39,
}
# The sublanguage of a catalogue named with its territory (winnt.h SUBLANG_*).
TERRITORIES = {
    "en_US": 0x01, "en_GB": 0x02, "fr_CA": 0x03, "pt_BR": 0x01, "pt_PT": 0x02,
    "zh_TW": 0x01, "zh_CN": 0x02, "zh_HK": 0x03, "zh_SG": 0x04, "zh_MO": 0x05, "es_MX": 0x02,
}
# Chinese has no neutral table to fall back to: Windows looks for the user's
# own territory, so a catalogue's table is written again for each territory
# that reads the same script, as the program itself chooses it.
SAME_SCRIPT = {"zh_TW": ["zh_HK", "zh_MO"], "zh_CN": ["zh_SG"]}
SUBLANG_NEUTRAL = 0x00

# One definition a line, as ShellTexts.h writes them.
DEFINITION = re.compile(
    r'^inline constexpr ShellText (?P<name>\w+)\{(?P<id>\d+), '
    r'platform::TextToTranslate\("(?P<context>[^"\\]*)", "(?P<source>[^"\\]*)"\)\};$', re.M)


class ShellTextError(Exception):
    pass


def read_shell_texts(path):
    """[(name, id, context, source)] in the order of the header."""
    with open(path, encoding="utf-8") as header:
        text = header.read()
    texts = [(m["name"], int(m["id"]), m["context"], m["source"]) for m in DEFINITION.finditer(text)]
    if len(texts) != text.count("inline constexpr ShellText "):
        raise ShellTextError(f"{path}: a definition is not written as one line of {{id, TextToTranslate(...)}}")
    if not texts:
        raise ShellTextError(f"{path}: no text")
    for kind, values in (("name", [t[0] for t in texts]), ("id", [t[1] for t in texts])):
        if len(set(values)) != len(values):
            raise ShellTextError(f"{path}: a {kind} is given twice")
    return texts


def language_of(name):
    """(primary, sublanguage) of the catalogue named like "de" or "pt_BR"."""
    language = name.split("_")[0]
    if language not in LANGUAGES or ("_" in name and name not in TERRITORIES):
        raise CatalogueError(f"no Windows language id is known for {name}")
    return LANGUAGES[language], TERRITORIES.get(name, SUBLANG_NEUTRAL)


def rc_wide(text):
    """A wide resource-script literal: each character outside printable ASCII
    as exactly four hexadecimal digits (UTF-16), a quote doubled."""
    out = []
    for char in text:
        if char == '"':
            out.append('""')
        elif " " <= char <= "~" and char != "\\":
            out.append(char)
        else:
            encoded = char.encode("utf-16-le")
            out.extend(f"\\x{int.from_bytes(encoded[i:i + 2], 'little'):04x}" for i in range(0, len(encoded), 2))
    return 'L"' + "".join(out) + '"'


def string_table(label, primary, sublanguage, texts):
    lines = [f"// {label}", "STRINGTABLE", f"LANGUAGE 0x{primary:02x}, 0x{sublanguage:02x}", "BEGIN"]
    lines += [f"  {text_id}, {rc_wide(text)}" for text_id, text in texts]
    return lines + ["END", ""]


def rc_text(shell_texts, catalogues):
    lines = ["// Generated from src/windows/ShellTexts.h and the catalogues by tools/ui2win/shell_texts.py.",
             "// Do not edit.", ""]
    lines += string_table("English, and every language without a catalogue", LANGUAGES["en"], TERRITORIES["en_US"],
                          [(text_id, source) for _, text_id, _, source in shell_texts])
    for name, messages in catalogues:
        translated = {(context, source): forms[0] for context, source, disambiguation, forms in messages
                      if not disambiguation}
        texts = [(text_id, translated.get((context, source), source)) for _, text_id, context, source in shell_texts]
        for label in [name] + SAME_SCRIPT.get(name, []):
            lines += string_table(label, *language_of(label), texts)
    return "\n".join(lines)


def wxi_text(shell_texts):
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Generated from src/windows/ShellTexts.h by tools/ui2win/shell_texts.py. Do not edit. -->",
             "<Include>"]
    for name, text_id, _, source in shell_texts:
        if "?>" in source:
            raise ShellTextError(f'"{source}" cannot be defined for the installer')
        lines += [f"  <?define {name}Id = {text_id} ?>", f"  <?define {name} = {source} ?>"]
    return "\n".join(lines + ["</Include>", ""])


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--header", required=True)
    parser.add_argument("--rc", required=True)
    parser.add_argument("--wxi", required=True)
    parser.add_argument("catalogues", nargs="*")
    args = parser.parse_args(argv)
    try:
        shell_texts = read_shell_texts(args.header)
        catalogues = []
        for path in args.catalogues:
            try:
                name, _, messages = read_catalogue(path)
                language_of(name)
            except (CatalogueError, ElementTree.ParseError) as error:
                raise ShellTextError(f"{path}: {error}") from error
            catalogues.append((name, messages))
        catalogues.sort()
        rc, wxi = rc_text(shell_texts, catalogues), wxi_text(shell_texts)
    except (ShellTextError, OSError) as error:
        print(f"shell_texts.py: {error}", file=sys.stderr)
        return 1
    for path, text in ((args.rc, rc), (args.wxi, wxi)):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
