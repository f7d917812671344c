/*
 * Hands out cursor handles and remembers which one is current. Both loaders meet in LoadCursorW,
 * which sends a request with an instance to the image resources and answers standard ids from one
 * shared table. SetCursor swaps the current handle there as given, without looking it up, and
 * GetCursor reads it back.
 */
#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include <text/utf.h>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "../window/handle_table.h"
#include "image_resources.h"

namespace win32 {
namespace {

struct StandardCursor {
    WORD id;
};

struct Cursors {
    HandleTable<StandardCursor> table;
    std::map<WORD, HCURSOR> loaded;
    HCURSOR current = nullptr;
};

Cursors& cursors() {
    static Cursors& all = lasting_state<Cursors>();
    return all;
}

bool is_standard(WORD id) {
    return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651);
}

}  // namespace
}  // namespace win32

extern "C" HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    return win32::exported_call("LoadCursorW", HCURSOR{}, [&]() -> HCURSOR {
        if (instance) return win32::load_cursor_resource(instance, name);
        const auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
        if (!IS_INTRESOURCE(name) || !win32::is_standard(id)) return nullptr;
        win32::Cursors& all = win32::cursors();
        // A new id starts here as a null handle and is filled in below, so loading 32512 twice
        // adds one table entry and gives the same handle.
        auto& handle = all.loaded[id];
        if (!handle) {
            handle = win32::to_handle<HCURSOR>(all.table.add(std::make_unique<win32::StandardCursor>(win32::StandardCursor{id})));
        }
        return handle;
    });
}

extern "C" HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return win32::exported_call("LoadCursorA", HCURSOR{}, [&]() -> HCURSOR {
        // An integer id sits in the pointer value itself, so it must not be read as a string.
        if (IS_INTRESOURCE(name)) return LoadCursorW(instance, reinterpret_cast<LPCWSTR>(name));
        const std::u16string wide = text::utf8_to_utf16(name);
        return LoadCursorW(instance, wide.c_str());
    });
}

extern "C" HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(win32::cursors().current, cursor); }

extern "C" HCURSOR GetCursor(void) { return win32::cursors().current; }
