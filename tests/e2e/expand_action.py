#!/usr/bin/python3
"""Reads a desktop entry, a Dolphin service menu or a Nemo action the way the
file manager does (GLib's key-file parser: the syntax all three share), checks
the keys that decide where it is offered, and prints the command line it runs
for the files given, expanded as that file manager expands it: one argument a
line, each ended by a NUL byte, so any name comes through whole.

  expand_action.py entry|service-menu|nemo-action FILE PATH...

Exit status 1 with a message when the file is not what its file manager
needs."""

import sys

import gi

gi.require_version("GLib", "2.0")
from gi.repository import GLib  # noqa: E402


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def key_file(path):
    keys = GLib.KeyFile()
    try:
        keys.load_from_file(path, GLib.KeyFileFlags.NONE)
    except GLib.Error as error:
        fail(f"{path} does not parse as a key file: {error.message}")
    return keys


def value(keys, group, key):
    try:
        return keys.get_string(group, key)
    except GLib.Error:
        fail(f"[{group}] has no {key}")


def expect(keys, group, key, wanted):
    found = value(keys, group, key)
    if found != wanted:
        fail(f"[{group}] {key} is {found!r}, not {wanted!r}")


def split_exec(command):
    # The desktop entry rules quote as the shell's double quotes do, which
    # GLib's parser reads; a field code stands as an argument of its own.
    try:
        return GLib.shell_parse_argv(command)[1]
    except GLib.Error as error:
        fail(f"Exec {command!r} does not parse: {error.message}")


ENTRY = "Desktop Entry"


def entry_of_type(path, entry_type):
    keys = key_file(path)
    expect(keys, ENTRY, "Type", entry_type)
    return keys


def exec_with_files(keys, group, paths):
    # %F stands for every selected file, each an argument of its own.
    arguments = split_exec(value(keys, group, "Exec"))
    if arguments.count("%F") != 1:
        fail(f"Exec {arguments!r} does not take the files as one %F")
    at = arguments.index("%F")
    return arguments[:at] + paths + arguments[at + 1:]


def desktop_entry(path, paths):
    keys = entry_of_type(path, "Application")
    # Claiming a type would make the eraser a candidate default application
    # for it wherever the user set none.
    if "MimeType" in keys.get_keys(ENTRY)[0]:
        fail("the entry claims file types: " + value(keys, ENTRY, "MimeType"))
    return exec_with_files(keys, ENTRY, paths)


def service_menu(path, paths):
    keys = entry_of_type(path, "Service")
    expect(keys, ENTRY, "MimeType", "all/allfiles;inode/directory;")
    if keys.get_string_list(ENTRY, "Actions") != ["erase"]:
        fail(f"Actions is {value(keys, ENTRY, 'Actions')!r}, not the one action erase")
    action = "Desktop Action erase"
    expect(keys, action, "Name", "Erase with Tolmerith")
    return exec_with_files(keys, action, paths)


def nemo_action(path, paths):
    keys = key_file(path)
    group = "Nemo Action"
    expect(keys, group, "Name", "Erase with Tolmerith")
    expect(keys, group, "Selection", "notnone")
    expect(keys, group, "Extensions", "any;")
    expect(keys, group, "Quote", "single")
    # Nemo writes each path into the command line in single quotes, a quote
    # inside as '\'', separated by spaces, and splits the line with GLib's
    # shell parser.
    quoted = " ".join("'" + p.replace("'", "'\\''") + "'" for p in paths)
    command = value(keys, group, "Exec")
    if command.count("%F") != 1:
        fail(f"Exec {command!r} does not take the files as one %F")
    return split_exec(command.replace("%F", quoted))


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    kinds = {"entry": desktop_entry, "service-menu": service_menu, "nemo-action": nemo_action}
    kind, path, paths = sys.argv[1], sys.argv[2], sys.argv[3:]
    if kind not in kinds:
        print(__doc__, file=sys.stderr)
        return 2
    for argument in kinds[kind](path, paths):
        sys.stdout.buffer.write(argument.encode("utf-8", "surrogateescape") + b"\0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
