#pragma once

#include "loomrun/widgets/CommonControl.h"

#include <gdi/owners.h>

#include <cstdint>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

// One column of a list or grid view: the column item heads the chain evaluated on each row
// object; its signature says how the value is read and shown.
struct ListViewColumn {
    ItemHandle item = nullptr;
    // The column's 44: edit condition, enumeration, event after a store, validity.
    ItemHandle properties = nullptr;
    std::u16string signature;
    ItemHandle format = nullptr;
    ItemHandle choice_source = nullptr;
    int32_t width = 0;
    int32_t alignment = 0;
    gdi::OwnedFont font;
};

// The letter that says how a column's values are read and shown: the signature's first
// character, except that a signature naming the Java string class counts as 'S'.
char type_letter(std::u16string_view signature);

// The columns of a list or grid view, in the order of the widget's column group 44/116/117.
class ListViewColumns {
    // Defined ahead of the accessors that deduce their types from it.
    template <typename Field>
    auto each_column(Field ListViewColumn::*member) const {
        return columns_ | std::views::transform(member);
    }

public:
    // A column without its signature or width is an error of the form base: the assertion box
    // of the unit shows and the reading answers false. Fonts and choices are the list view's.
    bool Read(CLOOMRUN_CommonControl& widget, const char* unit, bool with_fonts_and_choices);
    // Inserts the columns with their titles into the control; false after the assertion box of
    // an insertion that failed.
    bool Insert(CLOOMRUN_CommonControl& widget, HWND control, const char* unit) const;
    // Sets the bound titles again.
    bool UpdateTitles(CLOOMRUN_CommonControl& widget, HWND control, const char* unit) const;
    // Draws a row of an owner-drawn control: each cell's text, from cell_text, aligned in the
    // cell, fitted with "..." and in the column's font. False after the assertion box of an
    // alignment other than left, centre or right.
    bool DrawRow(CLOOMRUN_CommonControl& widget, const DRAWITEMSTRUCT& item,
                 const std::function<std::u16string(int column)>& cell_text, const char* unit) const;
    // The tallest column font's text height on the device context; 0 without column fonts.
    int FontHeight(HDC dc) const;

    int column_count() const { return static_cast<int>(columns_.size()); }
    const ListViewColumn& operator[](int column) const { return columns_[static_cast<std::size_t>(column)]; }

    // One field of every column, in column order, indexed by column.
    auto column_signatures() const { return each_column(&ListViewColumn::signature); }
    auto column_formats() const { return each_column(&ListViewColumn::format); }
    auto column_choice_sources() const { return each_column(&ListViewColumn::choice_source); }
    auto column_items() const { return each_column(&ListViewColumn::item); }
    auto column_widths() const { return each_column(&ListViewColumn::width); }
    auto column_alignments() const { return each_column(&ListViewColumn::alignment); }
    auto column_fonts() const { return each_column(&ListViewColumn::font); }

private:
    std::vector<ListViewColumn> columns_;
};
