// One update of a list view of 10,000 rows by 5 columns and one of a tree of 10,000 nodes, every
// folder expanded, through the form runtime on corerun host objects, against the window layer
// filling the same controls with the same texts itself. Both dispatch what the update queued,
// paints included. Prints the ratio of the times of each pair.

#include "base_writing.h"
#include "layer_comparison.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/loomrun.h"
#include "loomrun/widgets/control_signs.h"
#include "loomrun/widgets/widget_signs.h"

#include <corerun/corerun.hpp>
#include <loomstore.h>

#include <benchmark/benchmark.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// One Store, made on first use, supplies the data for all four benchmarks, so the runtime and the
// hand-filled controls show the same entries and nodes. StoreBase writes a form base with two
// forms on that store, one holding the list and one the tree, and runtime_update shows the form it
// is asked for and times updates of it. The layer benchmarks get a control from layer_control,
// then empty and refill it in each iteration. Creating and closing the windows stays outside the
// timed loops on both sides.
constexpr int row_count = 10000;
constexpr int folder_count = 100;
// 100 folders and 100 * 99 leaves make 10,000 nodes, as many as the list has rows.
constexpr int leaves_per_folder = 99;
constexpr PropertySign tree_view_sign = 12;
constexpr PropertySign list_view_sign = 15;
constexpr int list_form = 1;
constexpr int tree_form = 2;
// The code passes right and bottom as width and height, which holds only while left and top are 0.
constexpr RECT control_place{0, 0, 600, 400};

struct Entry : corerun::Object {
    std::string name;
    std::int32_t qty = 0;
    bool ok = false;
    std::int32_t grade = 0;
    double price = 0;
};

// A node owns its children, and so a whole subtree; the host routines hand out plain pointers into
// it.
struct Node : corerun::Object {
    std::string text;
    bool is_expanded = false;
    std::vector<std::unique_ptr<Node>> children;
};

// The entries array holds plain pointers, while entry_store owns the objects. Each Entry is
// allocated on its own, so its address stays the same when entry_store grows.
struct Store : corerun::Object {
    Store() {
        for (int row = 0; row < row_count; ++row) {
            auto entry = std::make_unique<Entry>();
            // Row 7, for example, becomes "entry 7" with qty 7, ok false, grade 2 and price 1.75.
            entry->name = "entry " + std::to_string(row);
            entry->qty = row;
            entry->ok = row % 2 == 0;
            entry->grade = row % 5;
            entry->price = row * 0.25;
            entries.items().push_back(entry.get());
            entry_store.push_back(std::move(entry));
        }
        for (int folder = 0; folder < folder_count; ++folder) {
            auto made = std::make_unique<Node>();
            made->text = "folder " + std::to_string(folder);
            made->is_expanded = true;
            for (int leaf = 0; leaf < leaves_per_folder; ++leaf) {
                made->children.push_back(std::make_unique<Node>());
                made->children.back()->text = "leaf " + std::to_string(leaf);
            }
            root.children.push_back(std::move(made));
        }
    }

    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    corerun::Array<Entry*> entries;
    Node root;
    std::vector<std::unique_ptr<Entry>> entry_store;
};

struct Column {
    const char* feature;
    const char* signature;
};
constexpr Column columns[] = {{"name", "S"}, {"qty", "I"}, {"ok", "Z"}, {"grade", "I"}, {"price", "D"}};

class StoreBase : BaseWriting {
public:
    // Both forms belong to the class name STORE and are told apart only by their numbers,
    // list_form and tree_form, which runtime_update later passes when it displays one.
    static bool write(const std::string& path) {
        const FormBaseHandle base = vlf_new_base("stores", 0);
        ItemHandle view = widget_form(base, list_form, list_view_sign, LVS_REPORT);
        link(ensure(view, VL_VALUE), VL_NEXT, 'V', "entries", "STORE");
        ItemHandle list = ensure(ensure(ensure(view, VL_PROPERTIES), VL_LIST_VIEW), VL_COLUMNS);
        for (const Column& column : columns) {
            ItemHandle item = link(list, 1, 'V', column.feature, "ENTRY");
            vlf_add_property(item, String, VL_COLUMN_SIGNATURE, column.signature);
            // The same width as layer_list_update gives its columns.
            set_int(item, VL_WIDTH, 100);
        }
        link(ensure(widget_form(base, tree_form, tree_view_sign, 0), VL_VALUE), VL_NEXT, 'V', "root", "STORE");
        const bool saved = vlf_saveas_base(base, path.c_str()) == 1;
        vlf_close_base(base);
        return saved;
    }

private:
    static ItemHandle widget_form(FormBaseHandle base, int number, PropertySign sign, int32_t style) {
        ItemHandle form = vlf_add_form(base, "STORE", number, "Store");
        set_geometry(form, {0, 0, control_place.right, control_place.bottom});
        ItemHandle common = set_common(form, WS_CAPTION | WS_SYSMENU);
        set_font(common);
        literal(ensure(common, VL_TITLE), VL_NEXT, String, "Store");
        set_int(ensure(ensure(form, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND,
                static_cast<int32_t>(FormKind::popup));
        return add_widget_item(form, sign, {0, 0, control_place.right, control_place.bottom},
                               WS_BORDER | style);
    }
};

// The classes are defined and the store built on the first call only. The store is never deleted,
// so object handles and references into it stay valid until the process ends.
Store& store() {
    static Store* made = [] {
        corerun::define<Entry>("ENTRY")
            .attribute("name", &Entry::name)
            .attribute("qty", &Entry::qty)
            .attribute("ok", &Entry::ok)
            .attribute("grade", &Entry::grade)
            .attribute("price", &Entry::price);
        // vl_item counts from 1: index 1 gives children[0], and the last valid index equals
        // vl_count. Index 0 wraps to a huge value when cast, so at() throws for it just as it does
        // for an index past the end.
        corerun::define<Node>("NODE")
            .attribute("is_expanded", &Node::is_expanded)
            .routine("vl_count", [](Node& node) { return static_cast<std::int32_t>(node.children.size()); })
            .routine("vl_item",
                     [](Node& node, std::int32_t index) { return node.children.at(static_cast<std::size_t>(index - 1)).get(); })
            .routine("text", [](Node& node) { return node.text; })
            .routine("bitmap_handle", [](Node&) { return std::int32_t{0}; })
            .routine("bitmap_selected_handle", [](Node&) { return std::int32_t{0}; })
            .routine("expand_to_item", [](Node&, Node*) { return false; });
        corerun::define<Store>("STORE")
            .attribute("data_was_accepted", &Store::data_was_accepted)
            .attribute("sys_id", &Store::sys_id)
            .attribute("entries", &Store::entries)
            .attribute("root", &Store::root);
        return new Store;
    }();
    return *made;
}

// The form shows the store; every iteration is one update of it.
void runtime_update(benchmark::State& state, int form_number) {
    // The list and tree benchmarks share this one initialisation, since a single file holds both
    // forms; it also runs once however often the benchmark library calls in.
    static const bool ready = [] {
        const std::string path = (std::filesystem::temp_directory_path() / "list_update_bench.vlf").string();
        if (!StoreBase::write(path)) return false;
        loomrun_add_res_file(get_jni_table(0), path.c_str());
        return true;
    }();
    if (!ready) {
        state.SkipWithError("the store's form base cannot be written");
        return;
    }
    JNIEnv* host_table = get_jni_table(0);
    const jobject object = corerun::handle_of(store());
    loomrun_independed_display_form(host_table, object, "STORE", form_number);
    // Handles what the first display queued before timing starts, so that the first iteration does
    // not pay for it.
    dispatch_pending();
    for (auto _ : state) {
        loomrun_update_widget(host_table, object, 1);
        dispatch_pending();
    }
    loomrun_close_form(host_table, object, 0);
    dispatch_pending();
}

void runtime_list_update(benchmark::State& state) { runtime_update(state, list_form); }
void runtime_tree_update(benchmark::State& state) { runtime_update(state, tree_form); }

// Returns the control, not the frame. The caller gets the frame back with GetParent and destroys
// that, which takes the control with it.
HWND layer_control(const char16_t* window_class, DWORD style) {
    InitCommonControls();
    const HWND frame = CreateWindowExW(0, frame_class(), u"Store", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                                       control_place.right, control_place.bottom, nullptr, nullptr, nullptr, nullptr);
    const HWND control = CreateWindowExW(0, window_class, u"", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 0, 0,
                                         control_place.right, control_place.bottom, frame, nullptr, nullptr, nullptr);
    ShowWindow(frame, SW_SHOW);
    return control;
}

// Turns each char into one UTF-16 unit, which is right only for ASCII. The generated names and the
// formatted numbers contain nothing else.
std::u16string wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// The same rows and texts, set by hand.
void layer_list_update(benchmark::State& state) {
    const HWND list = layer_control(WC_LISTVIEWW, LVS_REPORT);
    for (int index = 0; index < 5; ++index) {
        LVCOLUMNW column{};
        column.mask = LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = 100;
        column.iSubItem = index;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
    }
    const std::vector<Entry*>& entries = store().entries.items();
    for (auto _ : state) {
        // Every iteration starts from an empty list; otherwise the rows would pile up and each
        // pass would cost more than the last.
        SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
        for (int row = 0; row < row_count; ++row) {
            const Entry& entry = *entries[static_cast<std::size_t>(row)];
            char price[32];
            // Three decimals: row 3 costs 0.75 and reads "0.750". The longest text, "2499.750" for
            // row 9999, fits the buffer easily.
            std::snprintf(price, sizeof price, "%.3f", entry.price);
            // The item points into these strings instead of holding text of its own, so they have
            // to live until the last message for this row has been sent.
            const std::u16string texts[] = {wide(entry.name), wide(std::to_string(entry.qty)),
                                            entry.ok ? u"True" : u"False", wide(std::to_string(entry.grade)),
                                            wide(price)};
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<LPWSTR>(texts[0].c_str());
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            // The insert sets the text of column 0 only, so the other four columns follow one
            // message each. The row number serves as the item index because rows are inserted in
            // order into an unsorted list.
            for (int sub_item = 1; sub_item < 5; ++sub_item) {
                item.iSubItem = sub_item;
                item.pszText = const_cast<LPWSTR>(texts[sub_item].c_str());
                SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            }
        }
        dispatch_pending();
    }
    DestroyWindow(GetParent(list));
    dispatch_pending();
}

// TVI_LAST keeps siblings in the order of the calls. The caller may pass a temporary text, since
// it lives until this call returns and SendMessageW finishes before that.
HTREEITEM insert_node(HWND tree, HTREEITEM parent, const std::u16string& text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(text.c_str());
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void layer_tree_update(benchmark::State& state) {
    const HWND tree = layer_control(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    for (auto _ : state) {
        // Deleting TVI_ROOT removes every item, so each pass refills an empty tree.
        SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        for (const auto& folder : store().root.children) {
            const HTREEITEM node = insert_node(tree, TVI_ROOT, wide(folder->text));
            for (const auto& leaf : folder->children) insert_node(tree, node, wide(leaf->text));
            // Comes after the leaves are in, because a node without children has nothing to
            // expand.
            SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(node));
        }
        dispatch_pending();
    }
    DestroyWindow(GetParent(tree));
    dispatch_pending();
}

BENCHMARK(runtime_list_update)->Unit(benchmark::kMillisecond);
BENCHMARK(layer_list_update)->Unit(benchmark::kMillisecond);
BENCHMARK(runtime_tree_update)->Unit(benchmark::kMillisecond);
BENCHMARK(layer_tree_update)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argument_count, char** arguments) {
    benchmark::Initialize(&argument_count, arguments);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The first argument labels the pair, which keeps the two printed ratios apart.
    reporter.PrintRatio("list view: ", "runtime_list_update", "layer_list_update");
    reporter.PrintRatio("tree view: ", "runtime_tree_update", "layer_tree_update");
    benchmark::Shutdown();
    return 0;
}
