/*
 * Registers an ANSI window class and ties one GTKGrid to each of its windows by a window property.
 * The grid is made at WM_CREATE, looked up for the messages after it and deleted at WM_DESTROY.
 * What the grid does not answer goes to the default procedure.
 */
#include "loomrun/widgets/gtk_window.h"

#include "GTKGrid.h"

#include <memory>

namespace {

// The window's GTKGrid, set and read with the ANSI property functions.
constexpr const char* grid_property = "VLCtrl";

// The macros keep the sign: a captured mouse left of the window gives -5, where LOWORD would give
// 65531.
POINT point_of(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

LRESULT CALLBACK gtk_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CREATE) {
        // From here the property owns the grid, until the WM_DESTROY case takes it back into a
        // unique_ptr.
        SetPropA(window, grid_property, std::make_unique<GTKGrid>(window).release());
        return DefWindowProcA(window, message, wparam, lparam);
    }
    auto* grid = static_cast<GTKGrid*>(GetPropA(window, grid_property));
    // Some messages arrive before WM_CREATE or after WM_DESTROY, when there is no grid.
    if (grid == nullptr) return DefWindowProcA(window, message, wparam, lparam);
    switch (message) {
    case WM_DESTROY: {
        const std::unique_ptr<GTKGrid> gone(static_cast<GTKGrid*>(RemovePropA(window, grid_property)));
        break;
    }
    case WM_PAINT: grid->Paint(); break;
    case WM_MOUSEMOVE: grid->MouseMove(point_of(lparam)); break;
    case WM_LBUTTONDOWN: grid->ButtonDown(point_of(lparam)); break;
    case WM_LBUTTONUP: grid->ButtonUp(); break;
    default:
        if (const auto answer = grid->Answer(message, wparam, lparam)) return *answer;
        break;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

ATOM register_gtk_window_class(HINSTANCE instance, int flag) {
    // Any other flag registers nothing and gives the same 0 as a failed registration.
    if (flag != 1) return 0;
    WNDCLASSEXA window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = &gtk_window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszClassName = gtk_window_class;
    return RegisterClassExA(&window_class);
}
