#pragma once

#include "control_fixture.h"

#include <corerun/corerun.hpp>

#include <cstdint>
#include <string>
#include <vector>

// A row of the list views.
struct Line : corerun::Object {
    Line(std::string name_, std::int32_t qty_) : name(std::move(name_)), qty(qty_) {}

    std::string name;
    std::int32_t qty;
    bool ok = false;
    char mark = 'a';
    double price = 3.5;
    std::int32_t grade = 1;
    std::int32_t qty_stores = 0;
    std::int32_t name_stores = 0;
};

// A tree item: children counted from 1; the calls the tree makes of it go into the log.
struct Branch : corerun::Object {
    explicit Branch(std::string text_, std::vector<std::string>* log_ = nullptr) : text(std::move(text_)), log(log_) {}

    std::string text;
    bool is_expanded = false;
    Branch* parent = nullptr;
    std::vector<Branch*> children;
    std::int32_t bitmap = 0;
    std::string icon;
    std::vector<std::string>* log;
};
// A BRANCH whose picture is a file (getIcon).
struct PicturedBranch : Branch {
    using Branch::Branch;
};
// A root of a class that has no pictures of its own: only its children show.
struct Trunk : Branch {
    using Branch::Branch;
};
// A BRANCH whose text is Void: the tree leaves it out, with its children.
struct Nameless : Branch {
    using Branch::Branch;
};
// A BRANCH whose text fails.
struct Unreadable : Branch {
    using Branch::Branch;
};

// A root without the features of a tree item.
struct Bare : corerun::Object {};

// The host object of the list widget tests.
struct Shelf : corerun::Object {
    Shelf();

    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    corerun::Array<Line*> lines;
    corerun::Array<Line*>* shown = &lines;  // the list a widget shows; may be Void
    corerun::Array<std::string> words{1, {"red", "green", "blue"}};
    corerun::Array<std::string>* shown_words = &words;  // may be Void
    corerun::Array<Line*> voids{1, {nullptr}};
    std::string word;
    std::int32_t mode = 0;
    corerun::Array<std::int32_t> numbers{1, {10, 20, 30}};
    corerun::Array<double> reals{1, {0.5, 1.5}};
    corerun::Array<std::int32_t> own_picks;
    corerun::Array<std::int32_t>* picks = &own_picks;  // selected indices; may be Void
    std::int32_t index = 0;
    std::int32_t index_stores = 0;
    Line* line = nullptr;
    std::int32_t line_stores = 0;
    bool editable = true;
    bool valid = true;
    std::int32_t clicks = 0;
    std::int32_t double_clicks = 0;
    std::int32_t cell_events = 0;
    std::int32_t updates = 0;
    Branch* root = nullptr;
    Trunk* trunk = nullptr;
    Bare bare;
    Branch* branch = nullptr;
    // The grid's cursor: the host answers for the row whose index it was given last.
    std::int32_t count = 3;
    std::int32_t lower = 1;
    std::int32_t cursor = 0;
    std::vector<std::string> cursor_log;
    // What swap_line puts into the second row.
    Line spare{"new", 0};

private:
    std::vector<std::unique_ptr<Line>> line_store_;
};

// Registers LINE, BRANCH, PICTURED, NAMELESS, UNREADABLE, TRUNK, BARE and SHELF once per process.
void register_shelf_host();

// Forms of SHELF shown for a shelf without a modal loop.
class ListTest : public ControlTest {
protected:
    ListTest();

    // A popup form of SHELF with a client area of 400 by 300.
    ItemHandle shelf_form();
    // A one-link chain of the class under the sign.
    static ItemHandle shelf_link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                                 const char* class_name = "SHELF");
    // The widget's value binding on SHELF.
    static ItemHandle shelf_value(ItemHandle widget_item, char kind, const char* feature);
    // The array group's selection index and selected item bindings.
    static void selection(ItemHandle widget_item, PropertySign group, const char* index, const char* item);
    CLOOMRUN_Form* show_shelf(ItemHandle form_item);

    // A tree item owned by the test, under the parent when one is given.
    template <typename Kind = Branch>
    Kind& branch(const std::string& text, Branch* parent = nullptr) {
        auto made = std::make_unique<Kind>(text, &calls);
        Kind& kept = *made;
        if (parent != nullptr) {
            kept.parent = parent;
            parent->children.push_back(&kept);
        }
        branches_.push_back(std::move(made));
        return kept;
    }

    Shelf shelf;
    std::vector<std::string> calls;

private:
    std::vector<std::unique_ptr<Branch>> branches_;
    int32_t last_number_ = 200;
};

// List views of the shelf's lines and their columns.
class ListViewTest : public ListTest {
protected:
    // A list view of the feature, the form's first child (#100), 360 by 150 at (10, 10).
    static ItemHandle list_view(ItemHandle form_item, const char* feature = "lines");
    // A column of LINE's feature with its type signature and a title.
    static ItemHandle column(ItemHandle view, char kind, const char* feature, const char* signature,
                             const char* title = "Column");
    // The column's edit condition, a literal true.
    static void editable(ItemHandle column);
    static void column_format(ItemHandle column, const char* format);
    // The refresh mode after an in-place edit.
    static void refresh_mode(ItemHandle view, int32_t mode);
    // The cell's text as the control gives it to whoever asks, out of a buffer of 260.
    static std::string cell(HWND view, int row, int sub_item);
    // The row's sub-item's middle in the active window's client area, as a script target.
    static std::string cell_target(HWND view, int row, int sub_item);
    static int selected_row(HWND view);
};
