/*
 * Common ground of the widgets: it reads a widget's stored and dynamic settings, makes a child
 * window from them and later brings that window back in line with the host. CreateWidgetWindow
 * runs ReadProperties, creates the window hidden and ties it to the object through a window
 * property that widget_of_window reads back. Refresh then settles visibility, title, styles,
 * place, content and enabled state, in that order. Several handlers do nothing here or return a
 * neutral value.
 */
#include "loomrun/widgets/AbstractWidget.h"

#include "loomrun/binding.h"
#include "loomrun/error_boxes.h"
#include "loomrun/forms/AbstractContainer.h"
#include "loomrun/link_signs.h"
#include "loomrun/runtime_state.h"
#include "loomrun/string_conversions.h"
#include "loomrun/widgets/colours.h"
#include "loomrun/widgets/widget_failures.h"
#include "loomrun/widgets/widget_signs.h"

#include "host_table.h"

#include <cctype>
#include <string>

CLOOMRUN_AbstractWidget* widget_of_window(HWND window) {
    // Gives null for a window without the property. The cast is valid because CreateWidgetWindow
    // stores a pointer of exactly this type.
    return static_cast<CLOOMRUN_AbstractWidget*>(GetPropW(window, widget_property_name));
}

CLOOMRUN_AbstractWidget::CLOOMRUN_AbstractWidget(JNIEnv* host_table) : host_table_(host_table) {}

CLOOMRUN_AbstractWidget::~CLOOMRUN_AbstractWidget() = default;

// The style and the geometry say what the widget is and where: without them it is not made. An
// item without an extended style or a colour gets none, as a window made without them does.
bool CLOOMRUN_AbstractWidget::ReadProperties() {
    // The chain stops at the first missing item, before any of the fields below is changed.
    if (!HasRequiredItem("Properties/Common/Flags", {VL_PROPERTIES, VL_COMMON, VL_STYLE}) ||
        !HasRequiredItem("Geometry/X", {VL_GEOMETRY, VL_X}) || !HasRequiredItem("Geometry/Y", {VL_GEOMETRY, VL_Y}) ||
        !HasRequiredItem("Geometry/Width", {VL_GEOMETRY, VL_WIDTH}) ||
        !HasRequiredItem("Geometry/Height", {VL_GEOMETRY, VL_HEIGHT})) {
        return false;
    }
    // Must come before the colour, style and geometry steps, which read dynamic_item_.
    ReadDynamicItem();
    drag_item_ = GetProp(widget_item_, VL_PROPERTIES, VL_COMMON, VL_DRAG_DROP);
    style_ = static_cast<DWORD>(GetOwnInt(0, {VL_PROPERTIES, VL_COMMON, VL_STYLE}));
    ex_style_ = static_cast<DWORD>(GetOwnInt(0, {VL_PROPERTIES, VL_COMMON, VL_EX_STYLE}));
    // Keeps a copy of its own, so the title does not depend on how long the text from GetTitle
    // lives.
    title_.reset(dup_wide_string(GetTitle()));
    x_ = GetOwnInt(0, {VL_GEOMETRY, VL_X});
    y_ = GetOwnInt(0, {VL_GEOMETRY, VL_Y});
    width_ = GetOwnInt(0, {VL_GEOMETRY, VL_WIDTH});
    height_ = GetOwnInt(0, {VL_GEOMETRY, VL_HEIGHT});
    auto_update_ = GetDynamicBool(GetProp(widget_item_, VL_PROPERTIES, VL_COMMON, VL_AUTO_UPDATE),
                                  GetProp(dynamic_item_, VL_DYNAMIC_AUTO_UPDATE), true);
    colour_ = ColourSetting();
    // The dynamic settings are applied after the stored values are read; the other way round, the
    // stored values would overwrite them.
    ApplyDynamicStyle(dynamic_item_);
    ApplyDynamicExStyle(dynamic_item_);
    ApplyDynamicGeometry();
    // Cleared first so that a second reading that finds neither an own colour nor a default leaves
    // no old brush behind.
    brush_.reset();
    // An own colour also replaces colour_; the default background is only painted with, and
    // colour_ keeps the setting.
    if (const std::optional<COLORREF> own = own_colour(colour_)) {
        colour_ = *own;
        set_background(colour_);
    } else if (const std::optional<COLORREF> fallback = DefaultBackground()) {
        set_background(*fallback);
    }
    return true;
}

void CLOOMRUN_AbstractWidget::ReadDynamicItem() {
    dynamic_item_ = GetProp(widget_item_, VL_PROPERTIES, VL_COMMON, VL_DYNAMIC_PROPERTIES);
}

// The stored colour holds unless the dynamic colour item has a VL_DYNAMIC entry; then the host
// object is asked for an integer, and a host exception is checked for before that value is used.
COLORREF CLOOMRUN_AbstractWidget::ColourSetting() {
    const auto stored = static_cast<COLORREF>(GetOwnInt(no_own_colour, {VL_PROPERTIES, VL_COMMON, VL_COLOUR}));
    ItemHandle dynamic_colour = GetProp(dynamic_item_, VL_DYNAMIC_COLOUR);
    if (GetProp(dynamic_colour, VL_DYNAMIC) == nullptr) return stored;
    const auto bound =
        static_cast<COLORREF>(loomrun_get_integer(host_table_, host_object_, GetProp(dynamic_colour, VL_NEXT)));
    check_widget_exception(this, window_class_, u"Set Color Exception");
    return bound;
}

std::optional<COLORREF> CLOOMRUN_AbstractWidget::DefaultBackground() const { return std::nullopt; }

// Clears before it sets, so a bit in both masks ends up set: style 6 with clear 4 and set 1 gives
// 3. Only the field changes; the window gets it at creation or from Refresh.
void CLOOMRUN_AbstractWidget::ChangeStyle(DWORD clear, DWORD set) { style_ = (style_ & ~clear) | set; }

void CLOOMRUN_AbstractWidget::ChangeExStyle(DWORD clear, DWORD set) { ex_style_ = (ex_style_ & ~clear) | set; }

// Changes the fields only and does not move an existing window.
void CLOOMRUN_AbstractWidget::set_origin(int x, int y) {
    x_ = x;
    y_ = y;
}

// Keeps the replaced procedure, to which OnChar passes characters on. Call it once per window: a
// second call with the same procedure would record that procedure as its own predecessor.
void CLOOMRUN_AbstractWidget::SubclassWindow(WNDPROC procedure) {
    previous_window_procedure_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// The property is removed while the handle is still known. Afterwards widget_of_window no longer
// finds this object, and Refresh returns at once.
void CLOOMRUN_AbstractWidget::ForgetWindow() {
    RemovePropW(window_, widget_property_name);
    window_ = nullptr;
}

bool CLOOMRUN_AbstractWidget::IsActive() { return container_ != nullptr && container_->IsActive(); }

CLOOMRUN_Form* CLOOMRUN_AbstractWidget::GetForm() { return container_ != nullptr ? container_->GetForm() : nullptr; }

CLOOMRUN_AbstractContainer* CLOOMRUN_AbstractWidget::GetContainer() { return container_; }

CLOOMRUN_AbstractWidget* CLOOMRUN_AbstractWidget::GetParent() { return container_; }

LRESULT CLOOMRUN_AbstractWidget::OnCommand(WPARAM, HWND) { return 0; }

LRESULT CLOOMRUN_AbstractWidget::OnScroll(WPARAM, HWND) { return 0; }

void CLOOMRUN_AbstractWidget::OnTimer() {}

// A hidden widget keeps whatever it showed last: nothing else is refreshed. A widget whose window
// could not be made shows nothing at all.
bool CLOOMRUN_AbstractWidget::Refresh(CLOOMRUN_AbstractWidget* cause) {
    if (window_ == nullptr) return true;
    const bool visible = CheckCondition(VL_VISIBLE);
    ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
    if (!visible) return true;
    UpdateTitle();
    // Read back from the window because the system changes bits by itself: ShowWindow has just set
    // WS_VISIBLE, which style_ lacks since creation, and writing the old value would drop it.
    style_ = static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE));
    ApplyDynamicStyle(dynamic_item_);
    SetWindowLongW(window_, GWL_STYLE, static_cast<LONG>(style_));
    ex_style_ = static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE));
    ApplyDynamicExStyle(dynamic_item_);
    SetWindowLongW(window_, GWL_EXSTYLE, static_cast<LONG>(ex_style_));
    if (ApplyDynamicGeometry())
        SetWindowPos(window_, nullptr, x_, y_, width_, height_, SWP_NOACTIVATE | SWP_NOZORDER);
    const bool shown = UpdateFromHost(cause);
    // Each test runs only if those before it passed, so VL_ENABLED is not evaluated for a widget
    // whose kind letter is 'L' or 'l'. The cast is needed because toupper is undefined for
    // negative char values.
    const bool enabled = shown && std::toupper(static_cast<unsigned char>(value_kind_letter_)) != 'L' &&
                         CanEnable() && CheckCondition(VL_ENABLED);
    EnableWindow(window_, enabled ? TRUE : FALSE);
    return true;
}

bool CLOOMRUN_AbstractWidget::UpdateFromHost(CLOOMRUN_AbstractWidget*) { return true; }

void CLOOMRUN_AbstractWidget::StoreToHost() {}

bool CLOOMRUN_AbstractWidget::UpdateForObject(jobject, bool) { return false; }

void CLOOMRUN_AbstractWidget::SetHostObject(HostObject object) { host_object_ = object; }

// Builds a path from the outermost widget inwards, one line for each level. If the parent's text
// is Form and this is its second child, of type Edit and showing Name, the result is Form, a line
// break and Edit 2 "Name". The pointer holds until the next call on this widget, which frees the
// text first.
const char16_t* CLOOMRUN_AbstractWidget::GetDescription() {
    description_.reset();
    CLOOMRUN_AbstractWidget* parent = GetParent();
    if (parent == nullptr) return nullptr;
    const int index = parent->IndexOfChild(this);
    // Index 0 means that the parent does not list this widget, which is also what the IndexOfChild
    // here answers.
    if (index == 0) return nullptr;
    std::u16string text;
    if (const char16_t* parent_text = parent->GetDescription(); parent_text != nullptr) text = parent_text;
    text += u'\n';
    if (const char16_t* type_name = GetTypeName(); type_name != nullptr) text += type_name;
    text += u' ';
    for (char digit : std::to_string(index)) text += static_cast<char16_t>(digit);
    const int length = window_ != nullptr ? GetWindowTextLengthW(window_) : 0;
    if (length > 0) {
        // One unit more than the length, for the 0 that GetWindowTextW writes. The resize then
        // uses the count really copied, as the length asked for beforehand may be too large.
        std::u16string window_text(static_cast<std::size_t>(length) + 1, u'\0');
        window_text.resize(static_cast<std::size_t>(GetWindowTextW(window_, window_text.data(), length + 1)));
        text += u" \"" + window_text + u'"';
    }
    return KeepDescription(WideText(dup_wide_string(text.c_str())));
}

const char16_t* CLOOMRUN_AbstractWidget::KeepDescription(WideText text) {
    description_ = std::move(text);
    return description_.get();
}

const char16_t* CLOOMRUN_AbstractWidget::GetTypeName() { return u""; }

int CLOOMRUN_AbstractWidget::IndexOfChild(CLOOMRUN_AbstractWidget*) { return 0; }

int CLOOMRUN_AbstractWidget::OnCreate() { return RunEvent(VL_LIFE_EVENTS, VL_ON_CREATE); }

int CLOOMRUN_AbstractWidget::OnDestroy() { return RunEvent(VL_LIFE_EVENTS, VL_ON_DESTROY); }

int CLOOMRUN_AbstractWidget::OnActivate() { return RunEvent(VL_LIFE_EVENTS, VL_ON_ACTIVATE); }

void CLOOMRUN_AbstractWidget::OnKeyDown(WPARAM, LPARAM) {}

LRESULT CLOOMRUN_AbstractWidget::OnChar(WPARAM wparam, LPARAM lparam) {
    // Without a replaced procedure there is nowhere to pass the character; otherwise the control's
    // own procedure must get it, or the typed character would have no effect.
    if (previous_window_procedure_ == nullptr) return 0;
    return CallWindowProcW(previous_window_procedure_, window_, WM_CHAR, wparam, lparam);
}

int CLOOMRUN_AbstractWidget::OnShow() { return RunEvent(VL_LIFE_EVENTS, VL_ON_SHOW); }

int CLOOMRUN_AbstractWidget::OnDeactivate() { return RunEvent(VL_LIFE_EVENTS, VL_ON_DEACTIVATE); }

void CLOOMRUN_AbstractWidget::OnDrawItem(int, DRAWITEMSTRUCT*) {}

LRESULT CLOOMRUN_AbstractWidget::OnMeasureItem(int, MEASUREITEMSTRUCT*) { return 0; }

bool CLOOMRUN_AbstractWidget::OnDoubleClick(int, int) { return false; }

bool CLOOMRUN_AbstractWidget::CanEnable() { return true; }

COLORREF CLOOMRUN_AbstractWidget::TextColour() const { return no_own_colour; }

bool CLOOMRUN_AbstractWidget::IsDefaultButton() const { return false; }

bool CLOOMRUN_AbstractWidget::IsCancelButton() const { return false; }

// The window starts hidden whatever the stored style says: the first refresh shows it.
bool CLOOMRUN_AbstractWidget::CreateWidgetWindow(HWND parent, int child_id) {
    parent_window_ = parent;
    if (!ReadProperties()) {
        MessageBoxW(nullptr, window_class_, u"Error getting properties", MB_OK | MB_ICONERROR);
        return false;
    }
    // WS_CHILD is forced because the menu argument below counts as a child identifier only for
    // child windows.
    style_ = (style_ | WS_CHILD) & ~static_cast<DWORD>(WS_VISIBLE);
    ex_style_ |= WS_EX_NOPARENTNOTIFY;
    window_ = CreateWindowExW(ex_style_, window_class_, title_.get(), style_, x_, y_, width_, height_, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(child_id)), loomrun_module(), nullptr);
    if (window_ == nullptr) {
        describe_host_exception(host_table_);
        assertion_failed_text("Error opening form (Cannot create widget)", "Widgets", 894);
        return false;
    }
    // Set only once creation has returned, so for messages sent during CreateWindowExW
    // widget_of_window still gives null.
    SetPropW(window_, widget_property_name, this);
    return true;
}
