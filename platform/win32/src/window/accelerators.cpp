/*
 * Keeps accelerator tables behind handles and turns matching key messages into WM_COMMAND. Tables
 * are copied from a resource or from the caller's array and stored through add_table; the copy,
 * destroy and translate calls then find them by handle. A second map remembers which handle
 * belongs to which resource, so repeated loads share one table.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "../exported_call.h"
#include "../lasting_state.h"
#include "handle_table.h"
#include "keyboard.h"
#include "message_queue.h"
#include "window.h"

namespace win32 {
namespace {

// The platform's resource entry: flags, key, command and padding, 16 bits each.
constexpr std::size_t resource_entry_size = 8;
// Marks the final entry of a resource. read_resource strips it, so it never reaches fVirt.
constexpr WORD last_entry = 0x80;

using AcceleratorTable = std::vector<ACCEL>;

HandleTable<AcceleratorTable>& tables() {
    static HandleTable<AcceleratorTable>& all = lasting_state<HandleTable<AcceleratorTable>>();
    return all;
}

// Tables loaded from a resource are loaded once and shared, as the platform does.
std::map<const void*, HACCEL>& loaded() {
    // The key is the address of the locked resource data, which stays the same for each load of
    // one resource.
    static std::map<const void*, HACCEL>& by_resource = lasting_state<std::map<const void*, HACCEL>>();
    return by_resource;
}

HACCEL add_table(AcceleratorTable table) {
    return to_handle<HACCEL>(tables().add(std::make_unique<AcceleratorTable>(std::move(table))));
}

AcceleratorTable read_resource(const unsigned char* data, DWORD size) {
    AcceleratorTable table;
    // Ends at the marked entry or when fewer than eight bytes are left, so a resource without the
    // mark is read no further than its size: 20 bytes give at most two entries.
    for (std::size_t at = 0; at + resource_entry_size <= size; at += resource_entry_size) {
        WORD fields[3];
        // Takes the first six of the eight bytes and leaves the padding; memcpy needs no alignment
        // of the data.
        std::memcpy(fields, data + at, sizeof fields);
        table.push_back({static_cast<BYTE>(fields[0] & ~last_entry), fields[1], fields[2]});
        if (fields[0] & last_entry) break;
    }
    return table;
}

// Uses the flag bits of ACCEL::fVirt, so matches can compare the two values directly.
BYTE modifiers_held() {
    BYTE held = 0;
    if (key_down(VK_SHIFT)) held |= FSHIFT;
    if (key_down(VK_CONTROL)) held |= FCONTROL;
    if (key_down(VK_MENU)) held |= FALT;
    return held;
}

// Virtual-key entries match key downs with exactly their modifiers; character entries match
// the character, with Alt as WM_SYSCHAR.
bool matches(const ACCEL& entry, const MSG& message) {
    const BYTE modifiers = entry.fVirt & (FSHIFT | FCONTROL | FALT);
    if (entry.fVirt & FVIRTKEY) {
        const bool key_down_message = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
        // Equality, not a subset: an entry for Control and S does not fire while Shift is held as
        // well.
        return key_down_message && message.wParam == entry.key && modifiers == modifiers_held();
    }
    const UINT wanted = entry.fVirt & FALT ? WM_SYSCHAR : WM_CHAR;
    return message.message == wanted && message.wParam == entry.key;
}

}  // namespace
}  // namespace win32

using win32::exported_call;

extern "C" HACCEL LoadAcceleratorsW(HINSTANCE instance, LPCWSTR name) {
    return exported_call("LoadAcceleratorsW", HACCEL{}, [&]() -> HACCEL {
        const HRSRC resource = FindResourceW(instance, name, RT_ACCELERATOR);
        if (!resource) return nullptr;
        const void* data = LockResource(LoadResource(instance, resource));
        // A reference into the map, so the assignment below updates the map too. The handle is
        // null on the first load and no longer found after DestroyAcceleratorTable; in both cases
        // the table is read again.
        HACCEL& table = win32::loaded()[data];
        if (!win32::tables().find(win32::handle_value(table))) {
            table = win32::add_table(win32::read_resource(static_cast<const unsigned char*>(data),
                                                          SizeofResource(instance, resource)));
        }
        return table;
    });
}

extern "C" HACCEL CreateAcceleratorTableW(LPACCEL entries, int count) {
    return exported_call("CreateAcceleratorTableW", HACCEL{}, [&]() -> HACCEL {
        if (!entries || count <= 0) return nullptr;
        return win32::add_table(win32::AcceleratorTable(entries, entries + count));
    });
}

extern "C" int CopyAcceleratorTableW(HACCEL table, LPACCEL entries, int capacity) {
    return exported_call("CopyAcceleratorTableW", 0, [&] {
        const win32::AcceleratorTable* found = win32::tables().find(win32::handle_value(table));
        if (!found) return 0;
        const int count = static_cast<int>(found->size());
        if (!entries) return count;
        // With five entries and room for three, three are copied; a negative capacity counts as
        // zero. A null array has already been answered with the full count.
        const int copied = std::min(count, capacity);
        std::copy_n(found->begin(), std::max(copied, 0), entries);
        return std::max(copied, 0);
    });
}

extern "C" BOOL DestroyAcceleratorTable(HACCEL table) {
    return exported_call("DestroyAcceleratorTable", FALSE,
                         [&] { return win32::tables().remove(win32::handle_value(table)) ? TRUE : FALSE; });
}

extern "C" int TranslateAcceleratorW(HWND window, HACCEL table, LPMSG message) {
    return exported_call("TranslateAcceleratorW", 0, [&] {
        const win32::AcceleratorTable* found = win32::tables().find(win32::handle_value(table));
        if (!found || !message || !win32::find_window(window)) return 0;
        for (const ACCEL& entry : *found) {
            if (!win32::matches(entry, *message)) continue;
            // The 1 in the high word tells the program that the command came from an accelerator.
            win32::send_message(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
            // Returns without another look at the table, which the command's handler may have
            // destroyed. Only the first matching entry counts.
            return 1;
        }
        return 0;
    });
}
