#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

// The shape of the table tools/ui2win generates from Unit1.ui: one row per
// component, each as the .ui describes it. The window reads its components,
// their places and texts from that table alone.

enum class ComponentKind { Window, Notebook, Page, Button, ListView, ListBox, ProgressBar, Label, Picture, Panel };

enum class PanelFrame { None, Raised, Sunken };

// In pixels at 96 dpi, relative to the parent's client area.
struct Placement {
    int x;
    int y;
    int width;
    int height;
};

struct Component {
    std::string_view name;
    ComponentKind kind;
    PanelFrame frame;  // panels only
    int parent;        // the parent's row; -1 for the window itself
    Placement place;   // the window's is its client area
    std::string_view caption;         // UTF-8
    std::string_view accessibleName;  // UTF-8
    std::string_view accessibleDescription;  // UTF-8; what a reader says of a picture
    int resource;  // the picture's bitmap, the window's icon; 0 for none
    std::string_view picture;  // the picture's file name ("welcome.bmp"), which names its translations
    int tabOrder;  // place in the keyboard's order; -1 for none
};

// Each row's parent comes before it, so a window creating the rows in order
// always has the parent at hand.
template <std::size_t N>
consteval bool parentsComeFirst(const std::array<Component, N>& layout)
{
    for (std::size_t row = 0; row < N; ++row)
        if (layout[row].parent >= static_cast<int>(row) || (layout[row].parent < 0) != (row == 0))
            return false;
    return true;
}

// The row of the component called `name`; a name the table lacks does not compile.
template <std::size_t N>
consteval std::size_t rowOf(const std::array<Component, N>& layout, std::string_view name)
{
    for (std::size_t row = 0; row < N; ++row)
        if (layout[row].name == name)
            return row;
    throw std::invalid_argument("no component of that name");
}
