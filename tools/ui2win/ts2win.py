#!/usr/bin/env python3
"""Turns the program's catalogues (Qt .ts files) into data the Windows build
carries in the executable.

The Linux build gives the same .ts files to Qt's lrelease; the Windows build
has no Qt, so this script writes a C++ header holding, per catalogue, its name
("de", "pt_BR"), the plural rule lrelease uses for its language, and its
finished messages sorted by (context, source, disambiguation) for a binary
search. Like lrelease, it leaves out unfinished and vanished translations.

Usage: ts2win.py --header OUT.h [--variable NAME] tolmerith_de.ts ...
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

from ui2win import cpp_string

# Qt's plural rules, as lrelease numbers the forms, with how many forms each
# has. A language missing here would get a rule nobody checked: it stops the
# build instead.
RULE_FORMS = {"One": 1, "English": 2, "French": 2, "Russian": 3, "Polish": 3, "Slovak": 3, "Romanian": 3,
              "Arabic": 6}
RULES = {
    "fa": "One", "hu": "One", "id": "One", "ja": "One", "ko": "One", "th": "One", "tr": "One", "vi": "One",
    "zh": "One",
    "bg": "English", "ca": "English", "da": "English", "de": "English", "el": "English", "en": "English",
    "es": "English", "fi": "English", "he": "English", "hi": "English", "it": "English", "nb": "English",
    "nl": "English", "sv": "English",
    "fr": "French", "pt_BR": "French",
    "ru": "Russian", "uk": "Russian",
    "pl": "Polish",
    "cs": "Slovak", "sk": "Slovak",
    "ro": "Romanian",
    "ar": "Arabic",
}

# Translations lrelease leaves out of what it releases.
LEFT_OUT = {"unfinished", "vanished", "obsolete"}

CATALOGUE_FILE = re.compile(r"tolmerith_(?P<name>[a-z]{2,3}(?:_[A-Z]{2})?)\.ts")


class CatalogueError(Exception):
    pass


def rule_for(name):
    """The rule for a catalogue named like "pt_BR": the territory's own first,
    then the language's."""
    for key in (name, name.split("_")[0]):
        if key in RULES:
            return RULES[key]
    raise CatalogueError(f"no plural rule is known for the language {name}")


def text_of(element):
    return "" if element is None else (element.text or "")


def read_catalogue(path):
    """(name, rule, messages) with each message (context, source,
    disambiguation, forms), sorted by the first three."""
    match = CATALOGUE_FILE.fullmatch(os.path.basename(path))
    if match is None:
        raise CatalogueError("the file name is not tolmerith_<language>.ts")
    name = match.group("name")
    rule = rule_for(name)
    forms_wanted = RULE_FORMS[rule]
    root = ElementTree.parse(path).getroot()
    messages = {}
    for context in root.iter("context"):
        context_name = text_of(context.find("name"))
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            disambiguation = text_of(message.find("comment"))
            translation = message.find("translation")
            if translation is None:
                continue
            if message.get("numerus") == "yes":
                forms = [text_of(form) for form in translation.findall("numerusform")]
                # Checked even while unfinished: lupdate gives every counted
                # text the language's number of forms.
                if len(forms) != forms_wanted:
                    raise CatalogueError(
                        f'"{source}" has {len(forms)} plural forms; {name} ({rule} rule) has {forms_wanted}')
            else:
                forms = [text_of(translation)]
            if translation.get("type") in LEFT_OUT or not any(forms):
                continue
            key = (context_name, source, disambiguation)
            if key in messages:
                raise CatalogueError(f'"{source}" is translated twice in the context {context_name}')
            messages[key] = forms
    # Sorted as the C++ compares: std::string_view orders by unsigned bytes.
    ordered = sorted(messages.items(), key=lambda item: tuple(part.encode("utf-8") for part in item[0]))
    return name, rule, [(*key, forms) for key, forms in ordered]


def header_text(catalogues, variable):
    lines = [
        "// Generated from translations/*.ts by tools/ui2win/ts2win.py. Do not edit.",
        "#pragma once",
        "",
        '#include "CatalogueTable.h"',
        "",
        "#include <array>",
        "",
    ]
    for name, _, messages in catalogues:
        lines.append(f"inline constexpr std::array<CatalogueMessage, {len(messages)}> {variable}_{name}{{{{")
        for context, source, disambiguation, forms in messages:
            form_list = ", ".join(cpp_string(form) for form in forms)
            lines.append(f"    {{{cpp_string(context)}, {cpp_string(source)}, {cpp_string(disambiguation)}, "
                         f"{{{form_list}}}}},")
        lines += ["}};", ""]
    lines.append("// The catalogues by name, in the order of their names.")
    lines.append(f"inline constexpr std::array<Catalogue, {len(catalogues)}> {variable}{{{{")
    for name, rule, _ in catalogues:
        lines.append(f"    {{{cpp_string(name)}, PluralRule::{rule}, {variable}_{name}}},")
    lines += ["}};", ""]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--header", required=True)
    parser.add_argument("--variable", default="catalogues", help="the C++ name of the table")
    parser.add_argument("catalogues", nargs="*")
    args = parser.parse_args(argv)
    catalogues = []
    for path in args.catalogues:
        try:
            catalogues.append(read_catalogue(path))
        except (CatalogueError, ElementTree.ParseError, OSError) as error:
            print(f"ts2win: {path}: {error}", file=sys.stderr)
            return 1
    catalogues.sort(key=lambda catalogue: catalogue[0])
    with open(args.header, "w", encoding="utf-8", newline="\n") as out:
        out.write(header_text(catalogues, args.variable))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
