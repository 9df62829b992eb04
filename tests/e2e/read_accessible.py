"""Prints what the windows of one process show a screen reader: one line a
shown control, its role and name (a label's name is its text, a button's its
caption without the Alt letter), and for a table its row count:

    push button<TAB>Next
    table column header<TAB>Name
    table rows<TAB>Files to erase<TAB>3

A line break inside a name is written as \\n. Run with the session bus of the
process (its DBUS_SESSION_BUS_ADDRESS), where the toolkit finds the
accessibility bus.

    python3 read_accessible.py <process id>
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def shown(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def printed(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n")


def walk(node, out):
    role = node.get_role_name()
    name = node.get_name()
    out.append(f"{role}\t{printed(name)}")
    table = node.get_table_iface() if role == "table" else None
    if table is not None:
        out.append(f"table rows\t{printed(name)}\t{table.get_n_rows()}")
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        # A table's column headers say they are hidden when they are not.
        if child is not None and (shown(child) or role == "table"):
            walk(child, out)


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    out = []
    try:
        for index in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(index)
            if application is None or application.get_process_id() != pid:
                continue
            for window in range(application.get_child_count()):
                top = application.get_child_at_index(window)
                if top is not None and shown(top):
                    walk(top, out)
    except GLib.Error as error:
        # The window changed under the reader; the caller reads again.
        sys.exit(f"the accessible tree changed while read: {error.message}")
    sys.stdout.write("".join(line + "\n" for line in out))


if __name__ == "__main__":
    main()
