#!/usr/bin/python3
"""Gives each letter on the command line that the X server's keyboard lacks a
key of its own, on keycodes that carry nothing.

xdotool types such a letter by binding it to a spare key for that one press,
and a program under wine that reads the press before the new binding would
miss it; bound before the program starts, the letter is on the map it reads.

Usage: letter_keys.py LETTER...   (DISPLAY names the server)
"""

import sys

from Xlib import display


def main(letters):
    server = display.Display()
    first = server.display.info.min_keycode
    rows = server.get_keyboard_mapping(first, server.display.info.max_keycode - first + 1)
    mapped = {keysym for row in rows for keysym in row}
    free = [first + index for index, row in enumerate(rows) if not any(row)]
    width = len(rows[0])
    # Latin-1 letters are keysyms of their own code; the rest are Unicode's.
    wanted = [0x01000000 | ord(letter) for letter in dict.fromkeys(letters) if ord(letter) > 0xFF]
    wanted = [keysym for keysym in wanted if keysym not in mapped]
    if len(wanted) > len(free):
        print("letter_keys: not enough free keys", file=sys.stderr)
        return 1
    for keysym, keycode in zip(wanted, free):
        server.change_keyboard_mapping(keycode, [(keysym,) * width])
    server.sync()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
