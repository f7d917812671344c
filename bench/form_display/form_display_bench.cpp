// A form of 500 widgets (string edits, check boxes and labels in turn) displayed without a
// modal loop and closed again, through the form runtime on a corerun host object, against the
// window layer making the same windows with the same texts, checks and fonts itself. Both
// dispatch what their windows queued, paints included. Prints the ratio of the two times.

#include "base_writing.h"
#include "layer_comparison.h"

#include "loomrun/forms/form_signs.h"
#include "loomrun/link_signs.h"
#include "loomrun/loomrun.h"
#include "loomrun/widgets/widget_signs.h"

#include <corerun/corerun.hpp>
#include <loomstore.h>

#include <benchmark/benchmark.h>

#include <windows.h>

#include <commctrl.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Both benchmarks build the same sheet from cell_of and place_of, which turn a widget's index into
// its kind and its place, so the two sides share one layout. SheetBase writes that layout as a
// form base file; runtime_display registers the file and the Sheet class once, then times showing
// and closing the form. layer_display creates the frame and its controls directly and repeats by
// hand the values that Sheet holds. main runs both and asks the reporter for their ratio by name.
constexpr int widget_count = 500;
constexpr int columns = 20;
constexpr int cell_width = 50;
constexpr int cell_height = 24;
constexpr int form_width = columns * cell_width;
// 500 / 20 gives 25 rows of 24, a height of 600. The division is whole, so a widget_count that is
// not a multiple of columns would leave its last row outside the form.
constexpr int form_height = (widget_count / columns) * cell_height;

constexpr PropertySign string_edit_sign = 8;
constexpr PropertySign check_box_sign = 10;
constexpr PropertySign label_sign = 2;

// The host object behind the form. The edits are linked to text and the check boxes to flag, so
// "Ann" and true have to match the texts and checks that layer_display sets itself.
struct Sheet : corerun::Object {
    bool data_was_accepted = false;
    std::int32_t sys_id = 0;
    std::string text = "Ann";
    bool flag = true;
};

struct Cell {
    PropertySign sign;
    const char16_t* window_class;
    DWORD style;
};

// Indices 0 to 499 give 167 edits, 167 check boxes and 166 labels.
Cell cell_of(int index) {
    switch (index % 3) {
    case 0: return {string_edit_sign, u"Edit", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL};
    case 1: return {check_box_sign, u"Button", WS_TABSTOP | BS_AUTOCHECKBOX};
    default: return {label_sign, u"Static", SS_LEFT};
    }
}

// Fills rows from left to right: index 47 is column 7 of row 2, so x is 350 and y is 48. Taking 2
// off the width and height leaves a gap between neighbours.
Geometry place_of(int index) {
    return {(index % columns) * cell_width, (index / columns) * cell_height, cell_width - 2, cell_height - 2};
}

class SheetBase : BaseWriting {
public:
    static bool write(const std::string& path) {
        const FormBaseHandle base = vlf_new_base("sheets", 0);
        ItemHandle form = vlf_add_form(base, "SHEET", 1, "Sheet");
        set_geometry(form, {0, 0, form_width, form_height});
        ItemHandle common = set_common(form, WS_CAPTION | WS_SYSMENU);
        set_font(common);
        literal(ensure(common, VL_TITLE), VL_NEXT, String, "Sheet");
        set_int(ensure(ensure(form, VL_PROPERTIES), VL_FORM_SETTINGS), VL_FORM_KIND,
                static_cast<int32_t>(FormKind::popup));
        for (int index = 0; index < widget_count; ++index) {
            const Cell cell = cell_of(index);
            ItemHandle widget = add_widget_item(form, cell.sign, place_of(index), static_cast<int32_t>(cell.style));
            if (cell.sign == label_sign) {
                literal(ensure(ensure(ensure(widget, VL_PROPERTIES), VL_COMMON), VL_TITLE), VL_NEXT, String, "Label");
            } else {
                link(ensure(widget, VL_VALUE), VL_NEXT, 'V', cell.sign == check_box_sign ? "flag" : "text", "SHEET");
            }
        }
        const bool saved = vlf_saveas_base(base, path.c_str()) == 1;
        vlf_close_base(base);
        return saved;
    }
};

void runtime_display(benchmark::State& state) {
    static Sheet sheet;
    // Google Benchmark can call this function several times while it settles on an iteration
    // count; the static initialiser makes the class definition, the write and the registration
    // happen once. A failed write is remembered too, so later calls skip as well.
    static const bool ready = [] {
        corerun::define<Sheet>("SHEET")
            .attribute("data_was_accepted", &Sheet::data_was_accepted)
            .attribute("sys_id", &Sheet::sys_id)
            .attribute("text", &Sheet::text)
            .attribute("flag", &Sheet::flag);
        const std::string path = (std::filesystem::temp_directory_path() / "form_display_bench.vlf").string();
        if (!SheetBase::write(path)) return false;
        loomrun_add_res_file(get_jni_table(0), path.c_str());
        return true;
    }();
    if (!ready) {
        state.SkipWithError("the sheet's form base cannot be written");
        return;
    }
    JNIEnv* host_table = get_jni_table(0);
    const jobject object = corerun::handle_of(sheet);
    for (auto _ : state) {
        loomrun_independed_display_form(host_table, object, "SHEET", 1);
        dispatch_pending();
        loomrun_close_form(host_table, object, 0);
        dispatch_pending();
    }
}

// The same windows, texts, checks and fonts, made by hand.
void layer_display(benchmark::State& state) {
    InitCommonControls();
    for (auto _ : state) {
        const HWND frame = CreateWindowExW(0, frame_class(), u"Sheet", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0,
                                           form_width, form_height, nullptr, nullptr, nullptr, nullptr);
        // A control does not own the font it gets by WM_SETFONT, so the handles are collected here
        // and deleted only after the frame and its controls are gone.
        std::vector<HFONT> fonts;
        for (int index = 0; index < widget_count; ++index) {
            const Cell cell = cell_of(index);
            const Geometry place = place_of(index);
            const char16_t* text = cell.sign == label_sign ? u"Label" : cell.sign == check_box_sign ? u"" : u"Ann";
            const HWND control = CreateWindowExW(WS_EX_NOPARENTNOTIFY, cell.window_class, text, WS_CHILD | cell.style,
                                                 place.x, place.y, place.width, place.height, frame,
                                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + index)), nullptr,
                                                 nullptr);
            LOGFONTW font{};
            font.lfHeight = -13;
            font.lfWeight = FW_NORMAL;
            // Five characters are the four of the name and its terminating zero.
            std::char_traits<char16_t>::copy(font.lfFaceName, u"Sans", 5);
            fonts.push_back(CreateFontIndirectW(&font));
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.back()), TRUE);
            if (cell.sign == check_box_sign) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
            // The controls are created without WS_VISIBLE, so each needs its own show; the frame
            // follows once all are in place.
            ShowWindow(control, SW_SHOW);
        }
        ShowWindow(frame, SW_SHOW);
        dispatch_pending();
        DestroyWindow(frame);
        for (const HFONT font : fonts) DeleteObject(font);
        dispatch_pending();
    }
}

BENCHMARK(runtime_display)->Unit(benchmark::kMillisecond);
BENCHMARK(layer_display)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argument_count, char** arguments) {
    benchmark::Initialize(&argument_count, arguments);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must stay those of the functions given to BENCHMARK, which registers each under
    // its own name.
    reporter.PrintRatio("", "runtime_display", "layer_display");
    benchmark::Shutdown();
    return 0;
}
