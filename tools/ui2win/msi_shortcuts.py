#!/usr/bin/env python3
"""Names a shortcut's text in an installer by the program's string table, so
that the shortcut shows it in the user's display language.

Windows Installer (4.0 and later) gives a shortcut the name it reads from
DisplayResourceDLL/DisplayResourceId and the tooltip from
DescriptionResourceDLL/DescriptionResourceId of the Shortcut table, keeping
Name and Description for older installers. wixl writes those columns but
fills none of them, so they are set here, with msibuild, once wixl has
written the installer.

Each SHORTCUT is KEY:NAME:TIP, the shortcut's key in the installer and the
names in ShellTexts.h of the texts for its name and its tooltip; either may
be empty, and that one stays as the installer has it.

Usage: msi_shortcuts.py --header ShellTexts.h --file tolmerith.exe --msibuild MSIBUILD INSTALLER.msi SHORTCUT...
"""

import argparse
import subprocess
import sys

from shell_texts import ShellTextError, read_shell_texts


def sql_string(text):
    return "'" + text.replace("'", "''") + "'"


def queries(shell_texts, file_key, shortcuts):
    """The UPDATE of each shortcut, its resource file given as the installed
    path of the file FILE_KEY."""
    ids = {name: text_id for name, text_id, _, _ in shell_texts}
    program = sql_string(f"[#{file_key}]")
    result = []
    for shortcut in shortcuts:
        try:
            key, name, tip = shortcut.split(":")
        except ValueError:
            raise ShellTextError(f"{shortcut} is not KEY:NAME:TIP") from None
        settings = []
        for column, text in (("Display", name), ("Description", tip)):
            if not text:
                continue
            if text not in ids:
                raise ShellTextError(f"no text {text} in the header")
            settings += [f"`{column}ResourceDLL` = {program}", f"`{column}ResourceId` = {ids[text]}"]
        if not settings:
            raise ShellTextError(f"{shortcut} names no text")
        result.append(f"UPDATE `Shortcut` SET {', '.join(settings)} WHERE `Shortcut` = {sql_string(key)}")
    return result


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--header", required=True)
    parser.add_argument("--file", required=True, help="the program's file key in the installer")
    parser.add_argument("--msibuild", required=True, help="the msibuild program")
    parser.add_argument("installer")
    parser.add_argument("shortcuts", nargs="+")
    args = parser.parse_args(argv)
    try:
        updates = queries(read_shell_texts(args.header), args.file, args.shortcuts)
    except (ShellTextError, OSError) as error:
        print(f"msi_shortcuts.py: {error}", file=sys.stderr)
        return 1
    for update in updates:
        subprocess.run([args.msibuild, args.installer, "-q", update], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
