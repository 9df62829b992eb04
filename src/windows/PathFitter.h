#pragma once

#include "DeviceContext.h"

#include <windows.h>

#include <string>
#include <vector>

// Paths cut in the middle with an ellipsis, keeping the file's name, to fit
// the cells of one column of a list view in report view, as the system's
// path ellipsis cuts them. Every cell of the
// column has the same width and the view's font, so the cell is measured and
// a device context set up once, and kept for as long as the column's width
// and the view's font stay as they were.
class PathFitter {
public:
    // The cells of `column` as `row`'s is now. Measuring it, the view asks
    // for the row's text.
    PathFitter(HWND list, int row, int column);
    PathFitter(const PathFitter&) = delete;
    PathFitter& operator=(const PathFitter&) = delete;

    // False once the column's width or the view's font is no longer the one
    // the cell was measured with.
    bool current() const;

    // `path` as it fits the cell: whole when it does.
    std::wstring fit(const std::wstring& path) const;

private:
    static constexpr wchar_t ellipsis_[] = L"...";

    HWND list_;
    int column_;
    int columnWidth_;
    HFONT font_;
    MemoryDc measure_;
    // The width the text has in a cell, or none when the view could not say.
    int room_ = 0;
    int ellipsisWidth_ = 0;
    bool measured_ = false;
    // The widths up to each character of the path being fitted, kept for the next.
    mutable std::vector<int> widths_;
};
