/*
 * Owns the single runtime state and the values drawn from it or kept beside it: module handle,
 * thread id, form icons and cursors. The state is made on first use and ended by loomrun_end_state
 * or by the destruction of its static owner. Ending it first closes its parts in a fixed order and
 * only then frees it; a later use after loomrun_end_state starts with a fresh state.
 */
#include "loomrun/runtime_state.h"

#include "loomrun/CTracer.h"
#include "loomrun/forms/Form.h"
#include "loomrun/interface/CResourceLibrary.h"
#include "loomrun/widgets/DragDropControl.h"
#include "loomrun/widgets/WidgetServer.h"

#include "dialog_buffers.h"
#include "forms/lingering_forms.h"
#include "letter_case.h"
#include "widgets/calendar_fields.h"

#include <dlfcn.h>
#include <link.h>

namespace {

// The loader's link map of a module is the window layer's handle for it.
HINSTANCE module_of(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    // With RTLD_DL_LINKMAP the loader writes a link_map pointer through the third argument; a
    // result of 0 means that no module contains the address.
    if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0) return nullptr;
    return reinterpret_cast<HINSTANCE>(map);
}

// Holds the one state; at exit it ends the state as loomrun_end_state does.
class StateOwner {
public:
    StateOwner() = default;
    ~StateOwner() { end(); }
    StateOwner(const StateOwner&) = delete;
    StateOwner& operator=(const StateOwner&) = delete;

    RuntimeState& get() {
        if (!state_) state_ = std::make_unique<RuntimeState>();
        return *state_;
    }

    // The state stays reachable while it closes, for the forms that go.
    void end() {
        if (!state_) return;
        // close must come before reset: reset empties the pointer before it deletes, so code that
        // asked for the state during the deletion would make get() build a second one.
        state_->close();
        state_.reset();
    }

private:
    std::unique_ptr<RuntimeState> state_;
};

StateOwner& owner() {
    static StateOwner the_owner;
    return the_owner;
}

}  // namespace

RuntimeState::RuntimeState()
    : dialogs(std::make_unique<DialogBuffers>()), lingering(std::make_unique<LingeringForms>()) {}

// Defined here because the unique_ptr members need the complete DialogBuffers and LingeringForms
// types to delete them.
RuntimeState::~RuntimeState() = default;

void RuntimeState::close() {
    delete_lingering_forms();
    tree_image_list.reset();
    drag_drop.reset();
    tracer.reset();
    widget_server.reset();
    resource_library.reset();
    // The classes go after the forms, since Windows refuses to unregister a class that still has
    // windows.
    for (const std::u16string& name : window_classes) UnregisterClassW(name.c_str(), loomrun_module());
    window_classes.clear();
}

RuntimeState& loomrun_state() { return owner().get(); }

void loomrun_end_state() { owner().end(); }

HINSTANCE loomrun_module() {
    // The function's own address lies in this module, so the lookup finds the module that holds
    // the runtime. It is done once.
    static const HINSTANCE module = module_of(reinterpret_cast<const void*>(&loomrun_module));
    return module;
}

std::thread::id loomrun_thread() {
    // Records whichever thread calls first and gives that id to later callers from other threads
    // too.
    static const std::thread::id thread = std::this_thread::get_id();
    return thread;
}

void loomrun_set_application_icon(HINSTANCE module, int id) {
    FormIcons& icons = loomrun_state().icons;
    icons.application_module = module;
    icons.application_id = id;
}

void loomrun_set_default_icons(HICON large, HICON small) {
    FormIcons& icons = loomrun_state().icons;
    icons.default_large = large;
    icons.default_small = small;
}

HICON loomrun_form_icon(bool large) {
    const FormIcons& icons = loomrun_state().icons;
    // The large default icon decides for both sizes: once it is set, a request for a small icon
    // returns default_small even if that is null. The application icon comes next and uses one id
    // for both sizes.
    if (icons.default_large != nullptr) return large ? icons.default_large : icons.default_small;
    if (icons.application_module != nullptr && icons.application_id != 0) {
        return LoadIconW(icons.application_module, MAKEINTRESOURCEW(icons.application_id));
    }
    return LoadIconW(loomrun_module(), MAKEINTRESOURCEW(large ? 101 : 102));
}

HCURSOR loomrun_wait_cursor() {
    // The reference points into the state, so the loaded cursor is kept there; after a failed load
    // it stays null and the next call tries again.
    HCURSOR& cursor = loomrun_state().wait_cursor;
    if (cursor == nullptr) cursor = LoadCursorW(nullptr, IDC_WAIT);
    return cursor;
}

HCURSOR loomrun_arrow_cursor() {
    HCURSOR& cursor = loomrun_state().arrow_cursor;
    if (cursor == nullptr) cursor = LoadCursorW(nullptr, IDC_ARROW);
    return cursor;
}
