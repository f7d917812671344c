#pragma once

#include <corerun/corerun.hpp>

#include <windows.h>

#include <cstdint>
#include <string>

// The host objects of shelfhost, as a C++ program registers them with corerun:
// ITEM {name}; CANVAS {hwnd, paints; internal_handle_message}; SHELF {data_was_accepted,
// sys_id, current, can_drag, accepting, bin_text, left_text, right_text, canvas, void_canvas;
// started, entered_source, entered, left, over, entered_locked, take, report, toggle}. Routines
// print their name on standard output; entered, entered_locked and over also post a probe to
// the probe window, which prints the cursor when a loop dispatches it.
struct Item : corerun::Object {
    std::string name = "apple";
};

// Prints "canvas size|move|paint|down 0x<lParam>" for those four messages, the first line with
// " hwnd=set" or " hwnd=0"; while it paints it fills its client blue and handles the four.
struct Canvas : corerun::Object {
    std::int32_t hwnd = 0;
    bool paints = true;
    bool printed = false;

    std::int32_t handle_message(std::int32_t window, std::int32_t message, std::int32_t wparam, std::int32_t lparam);
};

struct Shelf : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    Item current;
    bool can_drag = true;
    bool accepting = true;
    std::string bin_text = "Bin";
    std::string left_text = "l";
    std::string right_text = "r";
    Canvas canvas;
};

// Registers the three classes once per process.
void register_shelf_classes();

// The hidden window that prints "cursor=arrow", "cursor=no" or "cursor=other" for each probe
// the routines post; made by the first call.
HWND probe_window();
