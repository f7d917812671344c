#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The font a widget's item gives it, as the runtime makes it.
struct FontLayout {
    std::u16string face;
    int points = 0;
    int style = 0;
};

// A widget of a form as its item in the form base lays it out.
struct WidgetLayout {
    int32_t sign = 0;
    std::u16string window_class;  // the one the runtime's prototype of the sign creates
    DWORD style = 0;              // as the runtime gives it to the window, shown
    DWORD ex_style = 0;
    RECT place{};
    std::optional<std::u16string> title;  // a literal title; none where the title is bound
    FontLayout font;
    std::string value;  // the features of the value chain, "CLASS.feature" joined by '/'
};

// A form of a form base with its widgets in the base's order, which is the order the runtime
// creates their windows in.
struct FormLayout {
    std::string name;  // "CLASS form N"
    std::vector<WidgetLayout> widgets;
};

// The forms of a text form base; read with the name files that windir names.
std::vector<FormLayout> form_layouts(const std::string& text_base);

// The text of a widget for messages: its title, else its window class and place.
std::string widget_name(const WidgetLayout& widget);
