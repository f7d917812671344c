/*
 * Supplies the host objects that list and tree tests bind to, and helpers that write their forms
 * and read the controls back. register_shelf_host() makes the classes known to corerun by feature
 * name; the ListTest constructor calls it, so the names exist before a form looks them up. Tests
 * add widgets and columns to shelf_form(), then show_shelf() binds the form to the fixture's own
 * shelf. Several setters and routines count or log their calls in the host objects, which lets a
 * test check how often and in what order the runtime used them.
 */
#include "list_fixture.h"

#include "loomrun/forms/form_tree.h"
#include "loomrun/link_signs.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include "text/utf.h"

#include <commctrl.h>

#include <stdexcept>

namespace {

void close_active_form(bool accept) {
    // The form is looked up when the host routine runs, so the routine needs no handle to it; with
    // no active form nothing happens.
    if (CLOOMRUN_Form* form = loomrun_active_form()) form->Close(accept);
}

void note(Branch& branch, const std::string& call) {
    // A branch with the text A that is asked for item 2 logs "A.vl_item 2"; a branch without a log
    // records nothing.
    if (branch.log != nullptr) branch.log->push_back(branch.text + "." + call);
}

template <typename Kind>
corerun::ClassBuilder<Kind> tree_features(corerun::ClassBuilder<Kind> builder) {
    return builder.attribute("is_expanded", [](Kind& b) { return b.is_expanded; },
                             [](Kind& b, bool value) {
                                 // A store is logged even when the value stays the same.
                                 // expand_to_item writes the field directly and so leaves no
                                 // entry.
                                 note(b, value ? "expanded" : "collapsed");
                                 b.is_expanded = value;
                             })
        .routine("vl_count",
                 [](Kind& b) {
                     note(b, "vl_count");
                     return static_cast<std::int32_t>(b.children.size());
                 })
        .routine("vl_item",
                 [](Kind& b, std::int32_t index) {
                     note(b, "vl_item " + std::to_string(index));
                     // This host counts from 1, so index 1 gives children[0]. Index 0 becomes a
                     // huge number in the cast, and at() throws for it as it does for an index
                     // past the end.
                     return b.children.at(static_cast<std::size_t>(index - 1));
                 })
        .routine("text", [](Kind& b) { return b.text; })
        .routine("expand_to_item", [](Kind& root, Branch* target) {
            bool found = false;
            // The walk goes from the target up to the top and notes whether it meets this root. A
            // null target or one from another tree changes nothing and gives false.
            for (Branch* each = target; each != nullptr; each = each->parent) found = found || each == &root;
            if (!found) return false;
            // Only the branches in between are opened: for root > A > B > target, B and then A are
            // expanded, while the target itself and the root keep their state.
            for (Branch* each = target->parent; each != nullptr && each != &root; each = each->parent)
                each->is_expanded = true;
            return true;
        });
}

}  // namespace

Shelf::Shelf() {
    for (const auto& [name, qty] : {std::pair{"pen", 2}, std::pair{"ink", 10}, std::pair{"pad", 4}}) {
        line_store_.push_back(std::make_unique<Line>(name, qty));
        // The list holds plain pointers while line_store_ owns the lines; each line is allocated
        // separately, so its address holds when the store grows.
        lines.items().push_back(line_store_.back().get());
    }
}

void register_shelf_host() {
    // The function is called for each fixture object, but the static's initialiser makes the
    // definitions once per process.
    static const bool registered = [] {
        corerun::define<Line>("LINE")
            .attribute("name", [](Line& l) { return l.name; },
                       [](Line& l, std::string value) {
                           l.name = std::move(value);
                           // Stores are counted even if the value is unchanged, so a test can tell
                           // a repeated store from none at all.
                           ++l.name_stores;
                       })
            .attribute("qty", [](Line& l) { return l.qty; },
                       [](Line& l, std::int32_t value) {
                           l.qty = value;
                           ++l.qty_stores;
                       })
            .attribute("ok", &Line::ok)
            .attribute("mark", &Line::mark)
            .attribute("price", &Line::price)
            .attribute("grade", &Line::grade)
            .routine("total", [](Line& l) { return l.qty * 2; })
            .routine("broken", [](Line&) -> std::int32_t { throw std::runtime_error("no stock count"); });
        tree_features(corerun::define<Branch>("BRANCH"))
            .routine("bitmap_handle", [](Branch& b) { return b.bitmap; })
            .routine("bitmap_selected_handle", [](Branch& b) { return b.bitmap; });
        // These kinds name Branch as their parent and give just the routine in which they differ.
        // An item can lack a text in two ways: NAMELESS returns a null reference, UNREADABLE
        // throws.
        corerun::define<PicturedBranch, Branch>("PICTURED").routine("getIcon", [](PicturedBranch& b) { return b.icon; });
        corerun::define<Nameless, Branch>("NAMELESS").routine("text", [](Nameless&) { return static_cast<Branch*>(nullptr); });
        corerun::define<Unreadable, Branch>("UNREADABLE").routine("text", [](Unreadable&) -> std::string {
            throw std::runtime_error("no label");
        });
        // TRUNK has the shared tree features without the bitmap routines, and BARE has no features
        // of its own, so links to features that a class lacks can be tried.
        tree_features(corerun::define<Trunk>("TRUNK"));
        corerun::define<Bare>("BARE");
        // Attributes with a getter alone, such as shown, picks and root, have no setter here.
        // swap_line puts the spare line in the place of the second one, so it needs at least two
        // lines; at() throws otherwise.
        corerun::define<Shelf>("SHELF")
            .attribute("data_was_accepted", &Shelf::data_was_accepted)
            .attribute("sys_id", &Shelf::sys_id)
            .attribute("lines", &Shelf::lines)
            .attribute("shown", [](Shelf& s) { return s.shown; })
            .attribute("words", &Shelf::words)
            .attribute("shown_words", [](Shelf& s) { return s.shown_words; })
            .attribute("voids", &Shelf::voids)
            .attribute("word", &Shelf::word)
            .attribute("mode", &Shelf::mode)
            .attribute("numbers", &Shelf::numbers)
            .attribute("reals", &Shelf::reals)
            .attribute("picks", [](Shelf& s) { return s.picks; })
            .attribute("index", [](Shelf& s) { return s.index; },
                       [](Shelf& s, std::int32_t value) {
                           s.index = value;
                           ++s.index_stores;
                       })
            .attribute("line", [](Shelf& s) { return s.line; },
                       [](Shelf& s, Line* value) {
                           s.line = value;
                           ++s.line_stores;
                       })
            .attribute("editable", &Shelf::editable)
            .attribute("valid", &Shelf::valid)
            .attribute("root", [](Shelf& s) { return s.root; })
            .attribute("trunk", [](Shelf& s) { return s.trunk; })
            .attribute("bare", &Shelf::bare)
            .attribute("branch", [](Shelf& s) { return s.branch; }, [](Shelf& s, Branch* value) { s.branch = value; })
            .attribute("count", &Shelf::count)
            .attribute("lower", &Shelf::lower)
            .attribute("cursor", [](Shelf& s) { return s.cursor; },
                       [](Shelf& s, std::int32_t value) {
                           s.cursor = value;
                           // Moves and reads share one log, so their order shows: storing 2 and
                           // then calling cursor_name leaves "set 2", "read 2" and returns "row
                           // 2".
                           s.cursor_log.push_back("set " + std::to_string(value));
                       })
            .routine("cursor_name",
                     [](Shelf& s) {
                         s.cursor_log.push_back("read " + std::to_string(s.cursor));
                         return "row " + std::to_string(s.cursor);
                     })
            .routine("click", [](Shelf& s) { ++s.clicks; })
            .routine("double_click", [](Shelf& s) { ++s.double_clicks; })
            .routine("cell_stored", [](Shelf& s) { ++s.cell_events; })
            .routine("swap_line", [](Shelf& s) { s.lines.items().at(1) = &s.spare; })
            .routine("update", [](Shelf& s) { ++s.updates; })
            .routine("confirm", [](Shelf&) { close_active_form(true); })
            .routine("dismiss", [](Shelf&) { close_active_form(false); });
        return true;
    }();
    (void)registered;
}

ListTest::ListTest() { register_shelf_host(); }

ItemHandle ListTest::shelf_form() {
    ItemHandle item = add_form(++last_number_, FormKind::popup, "Shelf", "SHELF");
    set_geometry(item, {10, 10, 400, 300});
    return item;
}

ItemHandle ListTest::shelf_link(ItemHandle holder, PropertySign sign, char kind, const char* feature,
                                const char* class_name) {
    return BaseWriting::link(holder, sign, kind, feature, class_name);
}

ItemHandle ListTest::shelf_value(ItemHandle widget_item, char kind, const char* feature) {
    return shelf_link(ensure(widget_item, VL_VALUE), VL_NEXT, kind, feature);
}

void ListTest::selection(ItemHandle widget_item, PropertySign group_sign, const char* index, const char* item) {
    ItemHandle holder = group(widget_item, group_sign);
    // Either name may be null, which leaves that link out, so a test can bind the index, the item
    // or both.
    if (index != nullptr) shelf_link(ensure(holder, VL_SELECTION_INDEX), VL_NEXT, 'V', index);
    if (item != nullptr) shelf_link(ensure(holder, VL_SELECTED_ITEM), VL_NEXT, 'V', item);
}

CLOOMRUN_Form* ListTest::show_shelf(ItemHandle form_item) {
    // The form works on the fixture's shelf itself, so a test sees the runtime's stores directly
    // in its members.
    return show(form_item, corerun::handle_of(shelf), "SHELF");
}

ItemHandle ListViewTest::list_view(ItemHandle form_item, const char* feature) {
    constexpr PropertySign list_view_sign = 15;
    // Columns appear only in the report view, which LVS_REPORT selects.
    ItemHandle item = control(form_item, list_view_sign, {10, 10, 360, 150}, WS_TABSTOP | WS_BORDER | LVS_REPORT);
    shelf_value(item, 'V', feature);
    return item;
}

ItemHandle ListViewTest::column(ItemHandle view, char kind, const char* feature, const char* signature,
                                const char* title) {
    // The link names LINE and not SHELF, because a column's feature is read from the object of its
    // row.
    ItemHandle item = shelf_link(ensure(group(view, VL_LIST_VIEW), VL_COLUMNS), 1, kind, feature, "LINE");
    vlf_add_property(item, String, VL_COLUMN_SIGNATURE, signature);
    set_int(item, VL_WIDTH, 60);
    literal(ensure(item, VL_TITLE), VL_NEXT, String, title);
    return item;
}

void ListViewTest::editable(ItemHandle column) {
    literal(ensure(ensure(column, VL_PROPERTIES), VL_ENABLED), VL_NEXT, Boolean, "1");
}

void ListViewTest::column_format(ItemHandle column, const char* format) {
    literal(ensure(column, VL_COLUMN_FORMAT), VL_NEXT, String, format);
}

void ListViewTest::refresh_mode(ItemHandle view, int32_t mode) { set_int(group(view, VL_LIST_VIEW), VL_REFRESH_MODE, mode); }

std::string ListViewTest::cell(HWND view, int row, int sub_item) {
    // The buffer takes 259 units and the closing zero; a longer cell text comes back cut.
    std::u16string text(260, u'\0');
    LVITEMW item{};
    item.iSubItem = sub_item;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    // The reply is the number of units copied without the zero, so an empty cell gives an empty
    // string.
    text.resize(static_cast<std::size_t>(
        SendMessageW(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item))));
    return text::utf16_to_utf8(text);
}

std::string ListViewTest::cell_target(HWND view, int row, int sub_item) {
    RECT rect{};
    // The message takes its input in the rectangle it fills: top carries the sub-item and left the
    // wanted part. Both are overwritten by the reply.
    rect.top = sub_item;
    rect.left = LVIR_LABEL;
    SendMessageW(view, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
    POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    // The point is relative to the list but is wanted relative to its parent, so it goes by way of
    // the screen. If the list's client area starts at 11,11 in the parent, 90,20 becomes
    // "@101,31".
    ClientToScreen(view, &middle);
    ScreenToClient(GetParent(view), &middle);
    return "@" + std::to_string(middle.x) + "," + std::to_string(middle.y);
}

int ListViewTest::selected_row(HWND view) {
    // Starting from -1 searches from the first row on. The result is the first selected row, or -1
    // when none is selected.
    return static_cast<int>(SendMessageW(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}
