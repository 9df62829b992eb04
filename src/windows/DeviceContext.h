#pragma once

#include <windows.h>

// Device contexts and the objects selected into them, each given back when
// its scope ends, on every path.

// A window's device context (the screen's for a null window).
class WindowDc {
public:
    explicit WindowDc(HWND window);
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc();

    HDC handle() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// A memory device context compatible with `like`.
class MemoryDc {
public:
    explicit MemoryDc(HDC like);
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc();

    HDC handle() const { return dc_; }

private:
    HDC dc_;
};

// Selects `object` into `dc` and puts the previous one back.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection();

private:
    HDC dc_;
    HGDIOBJ previous_;
};
