#pragma once

#include "FormLayout.h"

#include <windows.h>

// Creates the control for `row` inside `parent`: shown, kept from drawing
// over its siblings, a tab stop when the row has a place in the keyboard's
// order. Its text is the row's caption or, where nothing shows a caption, its
// accessible name, which is what screen readers announce. The window's layout
// gives it its place and font afterwards.
HWND createChild(const Component& row, HWND parent, int id, const wchar_t* windowClass, DWORD style,
                 DWORD exStyle = 0);

// WS_EX_RTLREADING in a right-to-left language, for a control that draws one
// sentence of its own (a label, a button): its full stop, a number or a path
// at its end then stand where its reader expects them. The list views lay out
// their items themselves, and go without it.
DWORD sentenceReading();
