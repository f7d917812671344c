/*
 * Maps names to signs and back through two arrays that hold separate entries for the same pairs,
 * so an insertion or a removal has to change both. Walking by position goes by name order.
 * Positions start at 1, and 0 stands for not found or no further entry.
 */
#include "NameServer.h"

#include "assertion.h"
#include "handles.h"

namespace loomstore {

namespace {

// Signs wrap rather than overflow, so the search for a free sign always ends.
int32_t sign_after(int32_t sign) { return static_cast<int32_t>(static_cast<uint32_t>(sign) + 1u); }

}  // namespace

NameServer::NameServer() = default;

NameServer::~NameServer() {
    handles::forget(HandleKind::NameServer, this);
    sorted_by_name.DeleteAll();
    sorted_by_sign.DeleteAll();
}

void NameServer::Insert(const char* name, int32_t sign, int32_t default_kind) {
    // A taken name or sign makes the call do nothing, since an entry added to one array alone
    // would break the pairing.
    if (sorted_by_name.Find(name) > 0 || HasSign(sign)) return;
    sorted_by_name.Add(new NameId(name, sign, default_kind));
    sorted_by_sign.Add(new IdName(sign, name, default_kind));
}

int32_t NameServer::AddName(const char* name, int32_t default_kind) {
    VL_ASSERT(name, "name", "loomstore");
    const int32_t pos = sorted_by_name.Find(name);
    if (pos > 0) return sorted_by_name.Item(pos)->sign;
    // A string-resources file may hand out a next sign that one of its names already has.
    int32_t sign = next_sign;
    while (HasSign(sign)) sign = sign_after(sign);
    Insert(name, sign, default_kind);
    // With a next sign of 7, and 7 and 8 already taken, the name gets 9 and the next search starts
    // at 10.
    next_sign = sign_after(sign);
    return sign;
}

void NameServer::RemoveName(int32_t sign) {
    const int32_t pos = sorted_by_sign.Find(sign);
    VL_ASSERT(pos > 0, "pos>0", "loomstore");
    // The name is looked up in the sign entry, so that entry has to be removed second.
    sorted_by_name.RemoveKey(sorted_by_sign.Item(pos)->name.View());
    sorted_by_sign.RemoveKey(sign);
}

const char* NameServer::NameOf(int32_t sign) const {
    const int32_t pos = sorted_by_sign.Find(sign);
    return pos > 0 ? sorted_by_sign.Item(pos)->name.Text() : nullptr;
}

int32_t NameServer::SignOf(const char* name) const {
    if (!name) return -1;
    const int32_t pos = sorted_by_name.Find(name);
    return pos > 0 ? sorted_by_name.Item(pos)->sign : -1;
}

int32_t NameServer::DefaultKindOf(int32_t sign) const {
    const int32_t pos = sorted_by_sign.Find(sign);
    return pos > 0 ? sorted_by_sign.Item(pos)->default_kind : 0;
}

int32_t NameServer::Count() const { return sorted_by_name.Count(); }

int32_t NameServer::First() const { return Count() > 0 ? 1 : 0; }

// Position 0 leads to the first entry and the last position to 0; a negative one also ends the
// walk.
int32_t NameServer::Next(int32_t position) const { return position >= 0 && position < Count() ? position + 1 : 0; }

const char* NameServer::NameAt(int32_t position) const {
    const NameId* entry = sorted_by_name.Item(position);
    return entry ? entry->name.Text() : nullptr;
}

int32_t NameServer::SignAt(int32_t position) const {
    const NameId* entry = sorted_by_name.Item(position);
    return entry ? entry->sign : -1;
}

}  // namespace loomstore
