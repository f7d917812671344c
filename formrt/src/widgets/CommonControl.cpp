/*
 * Gives controls their shared behaviour: reading the font, creating and subclassing the window,
 * and reporting invalid input. Font values are read from the widget's own properties first and
 * then overridden one by one by dynamic entries, and Create applies the result, so ReadProperties
 * has to run before it. Invalid input is passed to the container as a notice or shown in a box.
 * The remaining handlers are neutral defaults for derived controls.
 */
#include "loomrun/widgets/CommonControl.h"

#include "loomrun/binding.h"
#include "loomrun/drawing.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/AbstractContainer.h"
#include "loomrun/link_signs.h"
#include "loomrun/string_conversions.h"
#include "loomrun/string_table.h"
#include "loomrun/widgets/colours.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_table.h"

CLOOMRUN_CommonControl::CLOOMRUN_CommonControl(JNIEnv* host_table) : CLOOMRUN_AbstractWidget(host_table) {}

bool CLOOMRUN_CommonControl::OnLoseFocus(HWND) { return true; }

void CLOOMRUN_CommonControl::OnWindowGone() {}

// The font only styles the widget: what its group does not say is left to the font mapper, as
// a font description without a face, a size or a style is, and the text takes no colour of its
// own.
bool CLOOMRUN_CommonControl::ReadProperties() {
    if (!CLOOMRUN_AbstractWidget::ReadProperties()) return false;
    static_face_ = GetOwnStr({VL_PROPERTIES, VL_COMMON, VL_FONT, VL_FONT_FACE});
    // font_face_ owns nothing: it points into static_face_ or dynamic_face_, so whichever it uses
    // must stay alive and unchanged while it is in use.
    font_face_ = static_face_.get();
    font_style_ = GetOwnInt(0, {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_STYLE});
    font_size_ = GetOwnInt(0, {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_FONT_SIZE});
    font_colour_ = static_cast<COLORREF>(GetOwnInt(no_own_colour, {VL_PROPERTIES, VL_COMMON, VL_FONT, VL_COLOUR}));
    ApplyDynamicFont(dynamic_item());
    return true;
}

void CLOOMRUN_CommonControl::ApplyDynamicFont(ItemHandle dynamic_item) {
    ItemHandle face = GetProp(dynamic_item, VL_DYNAMIC_FONT_FACE);
    if (GetProp(face, VL_DYNAMIC) != nullptr) {
        const char16_t* supplied = loomrun_get_string(host_table(), host_object(), GetProp(face, VL_NEXT));
        // The copy belongs to dynamic_face_, so the face name does not depend on how long the
        // supplied string lives.
        dynamic_face_.reset(dup_wide_string(supplied));
        check_widget_exception(this, window_class(), u"Set Font Exception (font name)");
        // If no name was supplied the static face stays in force, even though the entry is marked
        // dynamic.
        if (dynamic_face_ != nullptr) font_face_ = dynamic_face_.get();
    }
    ItemHandle size = GetProp(dynamic_item, VL_DYNAMIC_FONT_SIZE);
    // Unlike the face, a dynamic size replaces the static one whatever its value, 0 included. The
    // style below works the same way.
    if (GetProp(size, VL_DYNAMIC) != nullptr) {
        font_size_ = loomrun_get_integer(host_table(), host_object(), GetProp(size, VL_NEXT));
        check_widget_exception(this, window_class(), u"Set Font Exception (font size)");
    }
    ItemHandle style = GetProp(dynamic_item, VL_DYNAMIC_FONT_STYLE);
    if (GetProp(style, VL_DYNAMIC) != nullptr) {
        font_style_ = loomrun_get_integer(host_table(), host_object(), GetProp(style, VL_NEXT));
        check_widget_exception(this, window_class(), u"Set Font Exception (font style)");
    }
}

bool CLOOMRUN_CommonControl::Create(HWND parent, int child_id) {
    if (!CreateWidgetWindow(parent, child_id)) return false;
    set_font(set_window_font(window(), font_face_, font_size_, font_style_));
    // The subclass procedure goes in last, so messages sent during creation and font setting do
    // not pass through it. If creation fails, neither the font nor the procedure is set.
    SubclassWindow(&control_subclass_proc);
    return true;
}

LRESULT CLOOMRUN_CommonControl::WindowProc(UINT, WPARAM, LPARAM) { return 0; }

LRESULT CLOOMRUN_CommonControl::OnNotify(WPARAM, NMHDR*) { return 0; }

COLORREF CLOOMRUN_CommonControl::TextColour() const { return font_colour_; }

// Without a container the box has no owner window.
void CLOOMRUN_CommonControl::ShowValidationError(const char16_t* text) {
    show_validation_error_box(container() != nullptr ? container()->window() : nullptr, text);
}

void CLOOMRUN_CommonControl::MarkInvalid(const char16_t* text, bool beep) {
    if (container() == nullptr) return;
    // The container is expected to hold one invalid widget at a time. A second is reported as an
    // assertion, and if that call returns, the notice for this widget is posted as well.
    if (container()->invalid_widget() != nullptr) {
        describe_host_exception(host_table());
        assertion_failed_text("Invalid widget already assigned", "Widgets", 977);
    }
    container()->PostInvalidNotice(this, text, beep);
}
