#pragma once

#include "DeviceContext.h"

#include <windows.h>

#include <string>

// Paths cut in the middle with an ellipsis, keeping the file's name, to fit
// the cells of one column of a list view in report view. Made for one
// drawing of the view: while it draws, every cell of the column has the
// same width and the view's font, so the cell is measured and a device
// context set up once for all its rows.
class PathFitter {
public:
    // The cells of `column` as `row`'s is now. Measuring it, the view asks
    // for the row's text.
    PathFitter(HWND list, int row, int column);
    PathFitter(const PathFitter&) = delete;
    PathFitter& operator=(const PathFitter&) = delete;

    // `path` as it fits the cell: whole when it does.
    std::wstring fit(std::wstring path) const;

private:
    MemoryDc measure_;
    Selection font_;
    // The room the text has in a cell, or none when the view could not say.
    RECT room_{};
    bool measured_ = false;
};
