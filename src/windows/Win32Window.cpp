#include "Win32Window.h"

#include "WindowText.h"

void Win32Window::setCaption(const std::string& caption)
{
    setWindowText(window_, caption);
}
