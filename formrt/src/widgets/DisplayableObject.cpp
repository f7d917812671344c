/*
 * Shows a host object as a window that the object itself draws and steers. ReadProperties has to
 * succeed first: it sees to the window class, takes a global reference to the bound object and
 * looks up the handler that AskHost calls. Create then tells the object its window, size and
 * place. After that, messages of the window are offered to the object first; an answer of zero
 * ends the message there, while another answer or a host exception lets the native painting,
 * erasing or default handling follow.
 */
#include "loomrun/widgets/DisplayableObject.h"

#include "loomrun/error_boxes.h"
#include "loomrun/runtime_state.h"
#include "loomrun/widgets/widget_failures.h"

#include "host_table.h"
#include "interface/host_frame.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char16_t* class_name = u"DisplayableObject";
constexpr const char* source_unit = "DisplObj";

// The list in the runtime state is asked, not Windows; the names are compared by their characters,
// not by pointer.
bool class_registered() {
    const std::vector<std::u16string>& classes = loomrun_state().window_classes;
    return std::ranges::find(classes, class_name) != classes.end();
}

// Registered at the first use; a failed registration is tried again by the next widget.
bool register_class(WNDPROC procedure) {
    // Windows refuses a second class of the same name in one module, so without this return every
    // widget after the first would count as a failed registration.
    if (class_registered()) return true;
    WNDCLASSW window_class{};
    // Without this style Windows sends no double-click messages, and the second click arrives as
    // another button press.
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = loomrun_module();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The system owns this brush, so nobody deletes it.
    window_class.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    window_class.lpszClassName = class_name;
    if (RegisterClassW(&window_class) == 0) return false;
    loomrun_state().window_classes.emplace_back(class_name);
    return true;
}

// The host sees 32-bit values; the platform's own procedures get the full ones.
jint low_bits(std::uintptr_t value) { return static_cast<jint>(static_cast<std::uint32_t>(value)); }

}  // namespace

// The global reference would otherwise keep the object alive in the host for good; the host table
// must still be usable at this point.
CLOOMRUN_DisplayableObject::~CLOOMRUN_DisplayableObject() { ReleaseDrawingObject(); }

// Only names the window class; registering it waits for ReadProperties.
CLOOMRUN_DisplayableObject::CLOOMRUN_DisplayableObject(JNIEnv* host_table) : CLOOMRUN_DynamicControl(host_table) {
    set_window_class(class_name);
}

// The clone gets the host table and nothing else, so it needs its own ReadProperties before it can
// be created.
std::unique_ptr<CLOOMRUN_AbstractWidget> CLOOMRUN_DisplayableObject::Clone(JNIEnv* host_table) const {
    return std::make_unique<CLOOMRUN_DisplayableObject>(host_table);
}

const char16_t* CLOOMRUN_DisplayableObject::GetTypeName() { return u"Dispayable object"; }

// Can run repeatedly, because the cleared pointer turns a second call into nothing. The method id
// goes too, since it belongs to the class of the object given up.
void CLOOMRUN_DisplayableObject::ReleaseDrawingObject() {
    if (drawing_object_ != nullptr) host_table()->DeleteGlobalRef(drawing_object_);
    drawing_object_ = nullptr;
    handler_ = nullptr;
}

bool CLOOMRUN_DisplayableObject::ReadProperties() {
    if (!CLOOMRUN_DynamicControl::ReadProperties()) return false;
    if (!register_class(&host_drawn_procedure)) {
        describe_host_exception(host_table());
        assertion_failed_text("Can't register DisplayableObject widget class", source_unit, 89);
    }
    // A second read must give up the object of the first one before drawing_object_ is
    // overwritten, or that reference could no longer be deleted.
    ReleaseDrawingObject();
    const HostFrame frame(host_table());
    const jobject object = GetBoundValue().l;
    check_widget_exception(this, window_class(), u"Displayable Object Exception (value)");
    if (object == nullptr) {
        describe_host_exception(host_table());
        assertion_failed_text("Object associated with DisplayableObject widget cannot be Void", source_unit, 107);
        return false;
    }
    // A local reference does not outlast its frame, while the window procedure needs the object as
    // long as the widget lives.
    drawing_object_ = host_table()->NewGlobalRef(object);
    // The signature takes four ints and returns one: window, message and the two message
    // parameters, in the order AskHost fills them.
    handler_ = host_table()->GetMethodID(host_table()->GetObjectClass(drawing_object_), "internal_handle_message",
                                        "(IIII)I");
    if (handler_ != nullptr) return true;
    describe_host_exception(host_table());
    assertion_failed_text("Object associated with DisplayableObject widget should function "
                          "\"internal_handle_message\"",
                          source_unit, 116);
    return false;
}

// The object learns its window, then its size and place before the first paint.
bool CLOOMRUN_DisplayableObject::Create(HWND parent, int child_id) {
    if (!CLOOMRUN_CommonControl::Create(parent, child_id)) return false;
    {
        const HostFrame frame(host_table());
        const jfieldID window_field =
            host_table()->GetFieldID(host_table()->GetObjectClass(drawing_object_), "hWnd", "I");
        // The hWnd field is optional. A failed lookup leaves an exception pending, which has to be
        // cleared before further host calls; the object still gets the handle as the first
        // argument of its handler.
        if (window_field == nullptr) {
            host_table()->ExceptionClear();
        } else {
            host_table()->SetIntField(drawing_object_, window_field,
                                      low_bits(reinterpret_cast<std::uintptr_t>(window())));
        }
    }
    // SendMessageW returns only after the window procedure has run. The size is packed with the
    // width in the low word: 300 by 200 becomes 0x00C8012C.
    SendMessageW(window(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(width(), height()));
    SendMessageW(window(), WM_MOVE, 0, MAKELPARAM(x(), y()));
    return true;
}

// No value is read here, as the object draws its own state. UpdateWindow has the paint done before
// the call returns instead of leaving it to the message queue.
bool CLOOMRUN_DisplayableObject::UpdateFromHost(CLOOMRUN_AbstractWidget*) {
    InvalidateRect(window(), nullptr, TRUE);
    UpdateWindow(window());
    return true;
}

// A failure is described and cleared at once, where it happened, instead of being blamed on
// the next binding call; no box is shown, since a paint may be under way.
LRESULT CLOOMRUN_DisplayableObject::AskHost(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    jvalue arguments[4];
    arguments[0].i = low_bits(reinterpret_cast<std::uintptr_t>(window));
    arguments[1].i = static_cast<jint>(message);
    // The low half is taken as signed, so 0xFFFFFFFF reaches the host as -1.
    arguments[2].i = low_bits(wparam);
    arguments[3].i = low_bits(static_cast<std::uintptr_t>(lparam));
    const jint answer = host_table()->CallIntMethodA(drawing_object_, handler_, arguments);
    // After an exception the returned number means nothing, so 1 takes its place and sends the
    // message on to the native handling.
    return describe_host_exception(host_table()) ? 1 : answer;
}

LRESULT CALLBACK CLOOMRUN_DisplayableObject::host_drawn_procedure(HWND window, UINT message, WPARAM wparam,
                                                                  LPARAM lparam) {
    // The cast gives null both for a window without a widget and for a widget of another kind;
    // such messages get the default handling.
    auto* widget = dynamic_cast<CLOOMRUN_DisplayableObject*>(widget_of_window(window));
    if (widget == nullptr) return DefWindowProcW(window, message, wparam, lparam);
    // An object that answers zero to WM_PAINT must have validated the window itself, or Windows
    // keeps sending the message.
    if (widget->AskHost(window, message, wparam, lparam) == 0) return 0;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC device_context = BeginPaint(window, &paint);
        // One more character is reserved for the closing null, then the text is cut to what was
        // copied: "Clock" needs a buffer of 6 and ends with length 5.
        std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        RECT client;
        GetClientRect(window, &client);
        DrawTextW(device_context, text.empty() ? class_name : text.c_str(), -1, &client, DT_CENTER | DT_VCENTER);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND: {
        // Answering 1 claims the background as erased, so without a brush the old pixels stay
        // until the paint covers them.
        if (widget->brush() == nullptr) return 1;
        RECT client;
        GetClientRect(window, &client);
        // For this message wparam carries the device context; it belongs to the sender and is not
        // released here.
        FillRect(reinterpret_cast<HDC>(wparam), &client, widget->brush());
        return 1;
    }
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}
