"""Asks an X window to close the way a window manager does when its close box
is clicked: a WM_DELETE_WINDOW message under WM_PROTOCOLS. Xvfb runs no window
manager, so the test plays that part.

    python3 close_box.py [--when-told] <window id>

With --when-told it connects and checks the window first, then sends the
message only once a line arrives on its standard input: the moment is the
test's, not that of Python's start-up, which a busy machine can stretch past
a short erase run.
"""
import sys

from Xlib import X, display, protocol


def main():
    args = sys.argv[1:]
    when_told = args[:1] == ["--when-told"]
    if when_told:
        args = args[1:]
    screen = display.Display()
    window = screen.create_resource_object("window", int(args[0], 0))
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        sys.exit("the window does not take WM_DELETE_WINDOW")
    if when_told and not sys.stdin.readline():
        sys.exit("no word to send the message came")
    message = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    screen.sync()


if __name__ == "__main__":
    main()
