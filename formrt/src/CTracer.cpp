/*
 * Shows trace lines in a list box inside a top-level window of its own, which is made when the
 * first line is written. trace_line and trace_host_call reach the tracer held in the runtime state
 * and do nothing until loomrun_make_tracer has created it. The Trace overloads each build one
 * string and hand it to write, which cuts it and appends it to the list. The window finds its
 * object through GWLP_USERDATA, and WM_CREATE and WM_DESTROY set and clear window_ and list_, on
 * which the other methods rely.
 */
#include "loomrun/CTracer.h"

#include "loomrun/drawing.h"
#include "loomrun/runtime_state.h"

#include "text/utf.h"

#include <commdlg.h>

#include <memory>
#include <utility>

namespace {

constexpr const char16_t* class_name = u"VLTracer";
constexpr std::size_t longest_line = 255;

constexpr WPARAM command_clear = 101;
constexpr WPARAM command_about = 102;
constexpr WPARAM command_on_top = 103;
constexpr WPARAM command_fonts = 104;
constexpr WPARAM command_close = 100;

// LBS_HASSTRINGS makes the list box keep its own copy of each line, so write can let its buffer go
// after LB_ADDSTRING.
constexpr DWORD list_style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_DISABLENOSCROLL | LBS_EXTENDEDSEL |
                             LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS | LBS_HASSTRINGS | LBS_NOTIFY;

// Cuts at the last whole UTF-8 character within the limit, so the list never shows half of one.
void cut_line(std::string& line) {
    if (line.size() <= longest_line) return;
    // With a two-byte character at bytes 254 and 255, line[255] is a continuation byte, so end
    // steps back to 254, finds the lead byte there and the line keeps 254 bytes.
    std::size_t end = longest_line;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.resize(end);
}

}  // namespace

CTracer::CTracer(HINSTANCE module) : module_(module) {}

// The window goes before its class, because a class cannot be unregistered while a window of it
// exists. It must not outlive the object either, since its user data points here.
CTracer::~CTracer() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (class_registered_) UnregisterClassW(class_name, module_);
}

void CTracer::Trace(const char* text) { write(text == nullptr ? "" : text); }

void CTracer::Trace(const char* label, const char* text) {
    write(std::string(label == nullptr ? "" : label) + ": " + (text == nullptr ? "" : text));
}

// trace_host_call("get_field", "A", "b") is listed as "get_field: A. b".
void CTracer::Trace(const char* label, const char* first, const char* second) {
    write(std::string(label == nullptr ? "" : label) + ": " + (first == nullptr ? "" : first) + ". " +
          (second == nullptr ? "" : second));
}

void CTracer::Trace(const char* label, long number) {
    write(std::string(label == nullptr ? "" : label) + ": " + std::to_string(number));
}

// Lines are dropped while tracing_ is false, when the window could not be made and after the user
// has closed it; in the last two cases list_ is null.
void CTracer::write(std::string line) {
    if (!tracing_) return;
    if (first_use_) make_window();
    if (list_ == nullptr) return;
    cut_line(line);
    const std::u16string wide = text::utf8_to_utf16(line);
    const LRESULT index = SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    // Scrolls the line just added into view.
    SendMessageW(list_, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
}

void CTracer::make_window() {
    // Cleared before anything can fail, so a failed registration or creation is not tried again
    // for every later line.
    first_use_ = false;
    WNDCLASSW window_class{};
    window_class.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = window_procedure;
    window_class.hInstance = module_;
    window_class.hIcon = LoadIconW(module_, MAKEINTRESOURCEW(105));
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszClassName = class_name;
    if (RegisterClassW(&window_class) == 0) return;
    class_registered_ = true;
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // On a 1920 by 1080 screen this gives x 960, y 720, width 960 and height 360, the lower right
    // part. Passing this as the creation parameter lets WM_NCCREATE bind the object; WM_CREATE has
    // run by the time the call returns.
    const HWND window = CreateWindowExW(0, class_name, u"Viewloom CECIL Trace", WS_OVERLAPPEDWINDOW, width / 2,
                                        height - height / 3, width - width / 2, height / 3, nullptr, nullptr,
                                        module_, this);
    if (window == nullptr) return;
    // FALSE asks for the window's own copy of the system menu, which may be changed without
    // touching other windows.
    const HMENU menu = GetSystemMenu(window, FALSE);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, command_clear, u"&Clear");
    AppendMenuW(menu, MF_STRING, command_on_top, u"Always on &top");
    AppendMenuW(menu, MF_STRING, command_fonts, u"&Fonts...");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, command_about, u"&About...");
    CheckMenuItem(menu, command_on_top, MF_BYCOMMAND | (always_on_top_ ? MF_CHECKED : MF_UNCHECKED));
    // Taking the activation would deactivate the form whose update is being traced.
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
    // Works on window_, which WM_CREATE has already set.
    place_on_top();
}

void CTracer::place_on_top() {
    SetWindowPos(window_, always_on_top_ ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CTracer::choose_font() {
    LOGFONTW font;
    // The dialog starts from the same face and size that WM_CREATE gives the list, not from the
    // font chosen last.
    fill_logfont(&font, u"Ms Sans Serif", 8, 0);
    CHOOSEFONTW description{};
    description.lStructSize = sizeof description;
    description.hwndOwner = list_;
    description.lpLogFont = &font;
    description.Flags = CF_EFFECTS | CF_INITTOLOGFONTSTRUCT | CF_SCREENFONTS;
    description.nFontType = SCREEN_FONTTYPE;
    description.rgbColors = RGB(0, 0, 0);
    if (!ChooseFontW(&description)) return;
    // A list box does not own its font, and WM_SETFONT is posted rather than sent. The old font is
    // therefore kept in previous_font_ while the list may still draw with it.
    previous_font_ = std::move(list_font_);
    list_font_ = gdi::OwnedFont(CreateFontIndirectW(&font));
    PostMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(list_font_.get()), TRUE);
}

LRESULT CALLBACK CTracer::window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* tracer = reinterpret_cast<CTracer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object yet and
    // get the default handling.
    if (tracer == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    return tracer->handle(window, message, wparam, lparam);
}

LRESULT CTracer::handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CREATE:
        window_ = window;
        // Created with no size; the WM_SIZE that follows fits it to the client area.
        list_ = CreateWindowExW(WS_EX_CLIENTEDGE, u"LISTBOX", u"", list_style, 0, 0, 0, 0, window, nullptr,
                                module_, nullptr);
        list_font_ = set_window_font(list_, u"Ms Sans Serif", 8, 0);
        return 0;
    case WM_SIZE:
        MoveWindow(list_, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    case WM_DESTROY:
        // The form's modal loop must go on: closing the trace window only stops the listing.
        window_ = nullptr;
        list_ = nullptr;
        return 0;
    case WM_SYSCOMMAND:
        // The tracer's own menu entries are handled here; system commands such as moving and
        // sizing fall through to DefWindowProcW.
        switch (wparam) {
        case command_clear: SendMessageW(list_, LB_RESETCONTENT, 0, 0); return 0;
        case command_about:
            MessageBoxW(window, u"Viewloom Tracer window\nThis window displays all CECIL calls.", u"About",
                        MB_ICONINFORMATION);
            return 0;
        case command_on_top:
            always_on_top_ = !always_on_top_;
            place_on_top();
            CheckMenuItem(GetSystemMenu(window, FALSE), command_on_top,
                          MF_BYCOMMAND | (always_on_top_ ? MF_CHECKED : MF_UNCHECKED));
            return 0;
        case command_fonts: choose_font(); return 0;
        case command_close: DestroyWindow(window); return 0;
        default: break;
        }
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

CTracer* loomrun_tracer() { return loomrun_state().tracer.get(); }

// Calling this again returns the existing tracer, with its window and settings.
CTracer& loomrun_make_tracer() {
    std::unique_ptr<CTracer>& tracer = loomrun_state().tracer;
    if (!tracer) tracer = std::make_unique<CTracer>(loomrun_module());
    return *tracer;
}

void trace_line(const char* line) {
    if (CTracer* tracer = loomrun_tracer()) tracer->Trace(line);
}

void trace_host_call(const char* word, const char* class_name, const char* feature) {
    if (CTracer* tracer = loomrun_tracer()) tracer->Trace(word, class_name, feature);
}
