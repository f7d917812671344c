#pragma once

#include <formhost/displayable.h>
#include <formhost/vl_bitmap.h>
#include <formhost/vl_o_widget.h>

#include <windows.h>

// pagehost's host classes. PICTURE draws the program's bitmap 1 at (4,4), magenta left out, and
// raises "no menu on the picture" through its exception service when right-clicked;
// DEMO_PAGE's routines ask for a file to open, a file to save, a folder and an answer, and
// print what came back on standard output: "open=<path>", "save=<path>", "folder=<path>",
// "ask=<true|false>", "void" for a cancelled dialog.
struct PICTURE : VL_O_WIDGET {
    PICTURE();

    VL_BITMAP bitmap;

    void on_paint(HWND window, HDC dc) override;
    void on_rbuttondown(HWND window, const VL_POINT& point) override;
};

struct DEMO_PAGE : DISPLAYABLE {
    PICTURE picture;

    void open();
    void save();
    void folder();
    void ask();
};

// Registers both classes, once per process.
void register_demo_page();
