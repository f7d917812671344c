/*
 * Packs a ShellItem into a one-item list and reads it back, and exports the task allocator and the
 * path lookup that go with such lists. The kind byte decides whether the text comes back as a path
 * or as a bare name. Lists are allocated with CoTaskMemAlloc, so either CoTaskMemFree or ILFree
 * releases them.
 */
#include "item_lists.h"

#include <text/utf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "../exported_call.h"

namespace win32 {
namespace {

// An item list holds one item: its size, a kind byte, the text (path or name) without NUL,
// and the empty item that ends every list.
constexpr BYTE path_kind = 'P';
constexpr BYTE name_kind = 'N';
constexpr std::size_t head_size = sizeof(USHORT) + 1;

}  // namespace

PIDLIST_ABSOLUTE make_item_list(const ShellItem& item) {
    const std::u16string& text = item.path ? *item.path : item.name;
    // The four letters of "/tmp" make an item of 3 + 8 = 11 bytes; the allocation adds two for the
    // empty item at the end.
    const std::size_t item_size = head_size + text.size() * sizeof(char16_t);
    auto* bytes = static_cast<BYTE*>(CoTaskMemAlloc(item_size + sizeof(USHORT)));
    if (!bytes) return nullptr;
    const auto size = static_cast<USHORT>(item_size);
    std::memcpy(bytes, &size, sizeof size);
    bytes[sizeof(USHORT)] = item.path ? path_kind : name_kind;
    // The text starts at the odd offset 3, so it is copied as bytes and not through a char16_t
    // pointer.
    std::memcpy(bytes + head_size, text.data(), text.size() * sizeof(char16_t));
    std::memset(bytes + item_size, 0, sizeof(USHORT));
    return reinterpret_cast<PIDLIST_ABSOLUTE>(bytes);
}

std::optional<ShellItem> read_item_list(PCIDLIST_ABSOLUTE list) {
    if (!list) return std::nullopt;
    const auto* bytes = reinterpret_cast<const BYTE*>(list);
    USHORT size = 0;
    std::memcpy(&size, bytes, sizeof size);
    const BYTE kind = bytes[sizeof(USHORT)];
    // Refusing sizes below the head also keeps the subtraction that follows from wrapping round.
    if (size < head_size || (kind != path_kind && kind != name_kind)) return std::nullopt;
    std::u16string text((size - head_size) / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), bytes + head_size, text.size() * sizeof(char16_t));
    if (kind == name_kind) return ShellItem{std::nullopt, text};
    const std::string name = std::filesystem::path(text::utf16_to_utf8(text)).filename().string();
    // A path such as "/" has no last part, so the whole path serves as its name.
    return ShellItem{text, text::utf8_to_utf16(name.empty() ? text::utf16_to_utf8(text) : name)};
}

}  // namespace win32

// A request for zero bytes still gets a block, so null means only that memory ran out.
extern "C" LPVOID CoTaskMemAlloc(size_t size) { return std::malloc(size ? size : 1); }

extern "C" void CoTaskMemFree(LPVOID block) { std::free(block); }

extern "C" void ILFree(PIDLIST_ABSOLUTE item) { CoTaskMemFree(item); }

extern "C" BOOL SHGetPathFromIDListW(PCIDLIST_ABSOLUTE item, LPWSTR path) {
    return win32::exported_call("SHGetPathFromIDListW", FALSE, [&]() -> BOOL {
        if (!path) return FALSE;
        // The buffer is emptied first, so a caller that ignores the result finds an empty string
        // after a failure.
        path[0] = u'\0';
        const auto found = win32::read_item_list(item);
        if (!found || !found->path || found->path->size() >= MAX_PATH) return FALSE;
        std::copy_n(found->path->c_str(), found->path->size() + 1, path);
        return TRUE;
    });
}
