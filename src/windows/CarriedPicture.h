#pragma once

#include "FormLayout.h"

#include <windows.h>

// The window's pictures, carried among the program's resources as PNG (data
// resources: the .ui's own by number, those drawn in a language by name,
// "de/welcome.bmp"), a fraction of the bitmaps' size, and decoded by the
// system's imaging component into the 24-bit bitmaps the window draws.

// The picture of `row` in the catalogue in use where the program carries one,
// else the .ui's own; the caller deletes it.
HBITMAP loadPicture(const Component& row);
