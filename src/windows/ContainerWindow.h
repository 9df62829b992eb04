#pragma once

#include "FormLayout.h"

#include <windows.h>

// A plain window that holds other controls: the notebook and its pages. The
// keyboard's order runs through its children, and what they report goes on
// up to the window that handles it.
HWND createContainer(const Component& row, HWND parent, int id);
