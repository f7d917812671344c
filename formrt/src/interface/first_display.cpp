/*
 * Finds the form item for a class name and number, and sets up the runtime on the first request.
 * Each failure ends in a fatal error box, so a caller that gets control back has a form.
 */
#include "loomrun/interface/first_display.h"

#include "loomrun/CTracer.h"
#include "loomrun/error_boxes.h"
#include "loomrun/interface/CResourceLibrary.h"
#include "loomrun/runtime_state.h"

#include "text/utf.h"

#include <commctrl.h>

#include <algorithm>

namespace {

constexpr std::size_t shown_class_name_length = 500;

void prepare_first_display() {
    // Cleared before the steps below, so a display requested while they run does not start them
    // again.
    loomrun_state().first_display = false;
    loomrun_make_tracer();
    InitCommonControls();
    loomrun_make_resource_library();
    loomrun_wait_cursor();
    loomrun_arrow_cursor();
}

[[noreturn]] void report_missing_form(const std::string& class_name, int form_number) {
    std::u16string shown = text::utf8_to_utf16(class_name);
    // The limit counts UTF-16 units, so the cut is made before the name goes back to UTF-8.
    if (shown.size() > shown_class_name_length) shown.resize(shown_class_name_length);
    fatal_error_box(("Form# " + std::to_string(form_number) + " of the class \"" + text::utf16_to_utf8(shown) +
                     "\" is not found.")
                        .c_str());
}

}  // namespace

ItemHandle find_form_for_display(std::string& class_name, int form_number) {
    // Changes the caller's string: "app.forms.Main" becomes "app/forms/Main", the spelling used
    // for the lookup and in the missing-form message.
    std::replace(class_name.begin(), class_name.end(), '.', '/');
    if (loomrun_state().first_display) prepare_first_display();
    const CResourceLibrary& library = loomrun_make_resource_library();
    if (library.IsEmpty()) {
        fatal_error_box(
            "Resource files list is empty!\n\nHint: Use \"-=\" option or \"add_resource_file\" feature to specify "
            "working resource file.");
    }
    const ItemHandle form = library.Lookup(class_name.c_str(), form_number);
    if (form == nullptr) report_missing_form(class_name, form_number);
    return form;
}
