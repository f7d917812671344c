// A dialog of three windows of its own that paint: a colour swatch, a push button drawn with
// edges and text, and a picture stretched over its area. "Toggle" switches the swatch from
// red to blue; Esc ends the program.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include <picture/picture.h>
#include <win32/dialog_template_writer.h>

namespace {

constexpr int swatch_id = 10;
constexpr int picture_id = 11;
constexpr int button_id = 12;
// Message numbers from WM_USER up are private to a window class, so this one needs no
// registration.
constexpr UINT toggle_swatch = WM_USER + 1;

// The window procedure is given no pointer to the picture, so it reaches it through this function.
// The pointer is null until main stores the loaded picture, which it does before any window
// exists.
std::unique_ptr<picture::Picture>& shown_picture() {
    static std::unique_ptr<picture::Picture> loaded;
    return loaded;
}

// Paints through BeginPaint/EndPaint for the time of one WM_PAINT.
class Painting {
public:
    explicit Painting(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) { GetClientRect(window, &client_); }
    ~Painting() { EndPaint(window_, &paint_); }
    // A copy would call EndPaint a second time for the same BeginPaint.
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    HDC dc() const { return dc_; }
    const RECT& client() const { return client_; }

private:
    HWND window_;
    // Must stay declared before dc_: members are initialised in this order, and clearing the
    // structure after BeginPaint would wipe what EndPaint needs.
    PAINTSTRUCT paint_{};
    HDC dc_;
    RECT client_{};
};

// The window's user data holds the colour choice: it starts at 0 for red, and each toggle flips it
// between 0 and 1. Painting only reads it, so the toggle must invalidate the window to show the
// change.
LRESULT CALLBACK swatch_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case toggle_swatch:
            SetWindowLongPtrW(window, GWLP_USERDATA, !GetWindowLongPtrW(window, GWLP_USERDATA));
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_PAINT: {
            const Painting paint(window);
            const bool toggled = GetWindowLongPtrW(window, GWLP_USERDATA) != 0;
            const HBRUSH brush = CreateSolidBrush(toggled ? RGB(0, 0, 255) : RGB(255, 0, 0));
            FillRect(paint.dc(), &paint.client(), brush);
            // A new brush is made for each paint, so each one is deleted here or GDI objects would
            // pile up.
            DeleteObject(brush);
            return 0;
        }
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

// User data is 1 while the button is held down and 0 otherwise; WM_PAINT picks the sunken or
// raised edge from it.
LRESULT CALLBACK button_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_GETDLGCODE: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case WM_LBUTTONDOWN:
            // With the capture, the release reaches this window even when the pointer has left it,
            // so the button can't stay drawn as pressed.
            SetCapture(window);
            SetWindowLongPtrW(window, GWLP_USERDATA, 1);
            InvalidateRect(window, nullptr, TRUE);
            return 0;
        case WM_LBUTTONUP: {
            // Without the capture the press began elsewhere or was taken away, so the release is
            // no click.
            if (GetCapture() != window) return 0;
            ReleaseCapture();
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            InvalidateRect(window, nullptr, TRUE);
            // The control id travels in the low word and BN_CLICKED in the high word, which
            // dialog_procedure takes apart again.
            SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                         reinterpret_cast<LPARAM>(window));
            return 0;
        }
        case WM_PAINT: {
            const Painting paint(window);
            RECT area = paint.client();
            const bool pressed = GetWindowLongPtrW(window, GWLP_USERDATA) != 0;
            // BF_MIDDLE fills the face, and BF_ADJUST shrinks the area to the inside of the edges,
            // so the text below is centred within them.
            DrawEdge(paint.dc(), &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
            WCHAR text[64] = {};
            const int length = GetWindowTextW(window, text, 64);
            SetBkMode(paint.dc(), TRANSPARENT);
            SetTextColor(paint.dc(), GetSysColor(COLOR_BTNTEXT));
            DrawTextW(paint.dc(), text, length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            return 0;
        }
        default: return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK picture_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wparam, lparam);
    // Constructed even when there is no picture, because BeginPaint validates the window;
    // otherwise WM_PAINT would keep coming.
    const Painting paint(window);
    if (const auto& loaded = shown_picture()) {
        // A client rectangle starts at 0,0, so right and bottom are also its width and height.
        loaded->draw(paint.dc(), 0, 0, paint.client().right, paint.client().bottom);
    }
    return 0;
}

INT_PTR CALLBACK dialog_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: {
            // Prints how far the client area lies from the window's top left corner, so a reader
            // of a snapshot of the whole window can find client positions in it.
            RECT frame{};
            GetWindowRect(dialog, &frame);
            POINT origin{0, 0};
            ClientToScreen(dialog, &origin);
            std::printf("client %ld,%ld\n", static_cast<long>(origin.x - frame.left), static_cast<long>(origin.y - frame.top));
            std::fflush(stdout);
            // TRUE lets the dialog manager give the focus to the first control with a tab stop,
            // here the button.
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wparam) == button_id && HIWORD(wparam) == BN_CLICKED) {
                SendDlgItemMessageW(dialog, swatch_id, toggle_swatch, 0, 0);
            } else if (LOWORD(wparam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
            }
            return TRUE;
        default: return FALSE;
    }
}

void register_class(const char16_t* name, WNDPROC procedure) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = procedure;
    window_class.lpszClassName = name;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&window_class);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: paintdemo <picture>\n");
        return 2;
    }
    shown_picture() = std::make_unique<picture::Picture>(argv[1], picture::type_of_file(argv[1]));
    // The classes must be registered before the dialog is created, since its template names them.
    register_class(u"DemoSwatch", swatch_procedure);
    register_class(u"DemoButton", button_procedure);
    register_class(u"DemoPicture", picture_procedure);
    // No DS_SETFONT: the base units of the system font make one dialog unit two pixels.
    win32::DialogTemplateWriter dialog(u"Paint", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 120, 80);
    // At two pixels a unit, the swatch covers client pixels 20 to 59 both ways, and the picture
    // starts at 20,80 and is 40 pixels square.
    dialog.control(u"DemoSwatch", u"", swatch_id, WS_CHILD | WS_VISIBLE, 10, 10, 20, 20)
        .control(u"DemoButton", u"Toggle", button_id, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 40, 10, 50, 14)
        .control(u"DemoPicture", u"", picture_id, WS_CHILD | WS_VISIBLE, 10, 40, 20, 20);
    const INT_PTR result = DialogBoxIndirectParamW(nullptr, dialog.get(), nullptr, dialog_procedure, 0);
    // Only a dialog closed through IDCANCEL counts as success; a dialog that could not be created
    // returns another value and gives 1.
    return result == IDCANCEL ? 0 : 1;
}
