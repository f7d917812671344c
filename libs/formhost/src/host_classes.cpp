/*
 * Registers three host classes with corerun under their names, binding attribute and routine names
 * to C++ members. The names are plain strings matched to members here alone, so renaming a member
 * leaves the registered name unchanged.
 */
#include <formhost/host_classes.h>

#include <formhost/displayable.h>
#include <formhost/vl_o_object.h>
#include <formhost/vl_o_widget.h>

#include <corerun/corerun.hpp>

void register_formhost_classes() {
    // A local static runs the lambda once, however often and from however many threads the
    // function is called. If a definition throws, the static stays unset and the next call starts
    // again from the first class.
    static const bool registered = [] {
        corerun::define<DISPLAYABLE>("DISPLAYABLE")
            .attribute("data_was_accepted", &DISPLAYABLE::data_was_accepted)
            .attribute("sys_id", &DISPLAYABLE::sys_id)
            .routine("display", &DISPLAYABLE::display)
            .routine("activate", &DISPLAYABLE::activate)
            .routine("display_only", &DISPLAYABLE::display_only)
            .routine("display_parent_form", &DISPLAYABLE::display_parent_form)
            .routine("accept", &DISPLAYABLE::accept)
            .routine("cancel", &DISPLAYABLE::cancel)
            .routine("update", &DISPLAYABLE::update)
            .routine("validate", &DISPLAYABLE::validate);
        // The second type argument names the base, and each base is defined before the class built
        // on it.
        corerun::define<VL_O_OBJECT, DISPLAYABLE>("VL_O_OBJECT")
            .attribute("name", &VL_O_OBJECT::name)
            .attribute("is_active", &VL_O_OBJECT::is_active)
            .routine("set_active", &VL_O_OBJECT::set_active);
        corerun::define<VL_O_WIDGET, VL_O_OBJECT>("VL_O_WIDGET")
            .attribute("hwnd", &VL_O_WIDGET::hwnd)
            .routine("internal_handle_message", &VL_O_WIDGET::internal_handle_message)
            .routine("repaint", &VL_O_WIDGET::repaint);
        // The value only gives the static something to hold.
        return true;
    }();
    (void)registered;
}
