#pragma once

#include "form_layouts.h"

#include <gdi/owners.h>

#include <windows.h>

#include <cstddef>
#include <vector>

// The colour the mock-up's controls draw their text in, on the face colour: a pixel whose red
// and blue match and pass its green is covered by the text. It is the text's ink where the
// glyph covers at least half of it; the fainter fringe of smoothed edges is not seen as a stroke.
constexpr COLORREF ink_colour = RGB(255, 0, 255);

inline bool is_ink(COLORREF pixel) {
    return GetRValue(pixel) == GetBValue(pixel) && GetRValue(pixel) > GetGValue(pixel) &&
           GetGValue(pixel) <= GetGValue(GetSysColor(COLOR_BTNFACE)) / 2;
}

// A form's widgets as windows of the window layer, children of a shown popup in the form base's
// order, each of its class, place, style, title and font as the runtime creates it; where a
// class is the runtime's own, a static in its place with the same window styles.
class FormMockup {
public:
    explicit FormMockup(const FormLayout& form);
    ~FormMockup();
    FormMockup(const FormMockup&) = delete;
    FormMockup& operator=(const FormMockup&) = delete;

    HWND window() const { return window_; }
    HWND widget(std::size_t index) const { return widgets_.at(index); }

private:
    HWND window_ = nullptr;
    std::vector<HWND> widgets_;
    std::vector<gdi::OwnedFont> fonts_;
};
