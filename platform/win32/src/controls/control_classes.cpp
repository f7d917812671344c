/*
 * Registers the standard control classes during static initialisation, through a lambda run to
 * initialise a constant. C++ sets no order between the static objects of different source files,
 * so register_window_class must work before those of other files are constructed.
 */
#include "control_classes.h"

#include <utility>

#include "../window/window_class.h"

namespace win32 {
namespace {

void register_control_class(const char16_t* name, WNDPROC procedure, UINT style) {
    WindowClass control_class;
    control_class.name = name;
    control_class.style = style;
    control_class.procedure = procedure;
    register_window_class(std::move(control_class));
}

// The standard controls exist from the moment the library is loaded, as the system's do.
const bool registered = [] {
    // CS_DBLCLKS makes a quick second press arrive as WM_LBUTTONDBLCLK.
    register_control_class(u"Button", button_procedure, CS_DBLCLKS | CS_PARENTDC);
    register_control_class(u"Static", static_procedure, CS_DBLCLKS | CS_PARENTDC);
    register_control_class(u"Edit", edit_procedure, CS_DBLCLKS | CS_PARENTDC);
    register_control_class(u"ListBox", list_box_procedure, CS_DBLCLKS);
    register_control_class(u"ComboBox", combo_box_procedure, CS_DBLCLKS | CS_PARENTDC);
    register_control_class(u"MDIClient", mdi_client_procedure, 0);
    return true;
}();

}  // namespace
}  // namespace win32
