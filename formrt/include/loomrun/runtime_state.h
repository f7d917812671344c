#pragma once

#include <loomrun/cecil.h>
#include <loomrun/string_conversions.h>

#include <jni.h>
#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

class CLOOMRUN_DragDropControl;
class CLOOMRUN_Form;
class CResourceLibrary;
class CTracer;
class CWidgetServer;
class LetterCase;
struct CalendarFields;
struct DialogBuffers;
struct LingeringForms;

// The anchors of the form tree. Each is cleared when the form it names is deleted.
struct FormTreeAnchors {
    CLOOMRUN_Form* root = nullptr;
    CLOOMRUN_Form* active = nullptr;
    CLOOMRUN_Form* mdi_frame = nullptr;
    HWND mdi_client = nullptr;
};

// The table the modal loop translates with, and the form it belongs to.
struct CurrentAccelerators {
    HACCEL table = nullptr;
    CLOOMRUN_Form* form = nullptr;
};

// All the host may ask of a pending failure.
struct PendingException {
    std::string text;
    // A host routine failed, rather than the form base's description.
    bool call_failure = false;
};

struct FormIcons {
    HINSTANCE application_module = nullptr;
    int application_id = 0;
    HICON default_large = nullptr;
    HICON default_small = nullptr;
};

// The image list that the last tree update made. Each tree view holds the list it shows, so a
// list that another update replaced lives on until no tree view shows it.
using TreeImageList = std::shared_ptr<std::remove_pointer_t<HIMAGELIST>>;

// The runtime's process-wide state, one owner for all of it. It is made at the first use and
// ended at exit, or earlier by loomrun_end_state; everything runs on the host's user-interface
// thread, so nothing here is locked. The parts held by pointer are made where they are first
// needed; close() ends them in a fixed order while the state can still be reached, because
// forms and windows that go call back into it.
struct RuntimeState {
    RuntimeState();
    ~RuntimeState();
    RuntimeState(const RuntimeState&) = delete;
    RuntimeState& operator=(const RuntimeState&) = delete;

    // Lingering forms first (they read everything else), then the drag, the tracer, the
    // prototypes, the form bases and the window classes.
    void close();

    FormTreeAnchors form_tree;
    CurrentAccelerators accelerators;
    HACCEL builtin_accelerators = nullptr;
    FormIcons icons;
    bool first_display = true;
    HCURSOR wait_cursor = nullptr;
    HCURSOR arrow_cursor = nullptr;
    bool java_base_names_set = false;
    bool validation_messages = true;
    int form_classes_made = 0;
    WNDPROC previous_mdi_client_procedure = nullptr;
    // The window classes of the runtime's module, unregistered when the state ends.
    std::vector<std::u16string> window_classes;
    HostObject dragged_object = nullptr;
    TreeImageList tree_image_list;
    // What loomrun_get_string and loomrun_get_native_string answered, valid until the next call.
    WideText string_value;
    WideText native_string;
    std::optional<PendingException> pending_exception;
    std::unique_ptr<DialogBuffers> dialogs;
    std::unique_ptr<LingeringForms> lingering;
    std::unique_ptr<CalendarFields> calendar_fields;
    std::unique_ptr<LetterCase> letter_case;
    std::unique_ptr<CLOOMRUN_DragDropControl> drag_drop;
    std::unique_ptr<CTracer> tracer;
    std::unique_ptr<CWidgetServer> widget_server;
    std::unique_ptr<CResourceLibrary> resource_library;
};

// The one state of the process, made at the first call.
RuntimeState& loomrun_state();
// Ends the state as the process end does; the next call of loomrun_state makes a new one.
void loomrun_end_state();

// The module that holds the runtime's code: libloomrun.so, or the program that links the
// runtime core. Its resources and window classes are the runtime's.
HINSTANCE loomrun_module();
// The runtime's thread: the one that loaded the runtime, on which every call must come, as the
// window system's calls must come on the thread that made the windows.
std::thread::id loomrun_thread();

// The icons form windows take when they are created: the default icons when the large one is
// set, else the application icon when its module and id are both set, else the runtime's own.
void loomrun_set_application_icon(HINSTANCE module, int id);
void loomrun_set_default_icons(HICON large, HICON small);
HICON loomrun_form_icon(bool large);

// The system's hourglass and arrow, loaded once; the first display loads them at the latest.
HCURSOR loomrun_wait_cursor();
HCURSOR loomrun_arrow_cursor();
