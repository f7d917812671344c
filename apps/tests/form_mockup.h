#pragma once

#include "form_layouts.h"

#include <gdi/owners.h>

#include <windows.h>

#include <cstddef>
#include <vector>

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
