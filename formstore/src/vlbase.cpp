/*
 * Keeps the live form bases in one process-wide linked list, opens a base from a program resource
 * or a file, and keeps its forms and class entries in step. Opening picks a reader by the source
 * and its first bytes, then records the kind; the header rules turn a version word into a project
 * type and name. Items are registered with the base that is current when they are read, but are
 * forgotten in every live base.
 */
#include "vlbase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "CBinFile.h"
#include "assertion.h"
#include "failures.h"
#include "handles.h"
#include "registrations.h"
#include "text_syntax.h"

namespace loomstore {

namespace {

constexpr int32_t eiffel_project = 0xEFFE;

enum class FileFormat { Binary, Text, Xml };

std::string cannot_read(const char* name) { return "cannot read the form base " + std::string(name) + ": "; }

// The format is told from the first bytes: a quoted text header from the second byte on, or
// '<' first; anything shorter than the quoted header is binary.
FileFormat detect_format(const char* name) {
    // The two extra bytes are the one before the header text and one after it. The sum must not
    // exceed the size of the probe buffer.
    const std::size_t probe_size = text_form::header_text.size() + 2;
    char probe[64];
    std::size_t got = 0;
    try {
        CBinFile file(name);
        const int64_t size = file.Remaining();
        // Asks for no more than the file holds, so a short or empty file is no read error here and
        // counts as binary below.
        got = size < static_cast<int64_t>(probe_size) ? static_cast<std::size_t>(size) : probe_size;
        file.Read(probe, got);
    } catch (const file_exception& failure) {
        // Open calls this before its own try block, so a file that cannot be probed is reported as
        // a bad path and not as a read failure.
        throw mexception(mexception::BadPropertyPath, -1, cannot_read(name) + "the file " + failure.Reason());
    }
    if (got < probe_size) return FileFormat::Binary;
    if (std::memcmp(probe + 1, text_form::header_text.data(), probe_size - 2) == 0) return FileFormat::Text;
    if (probe[0] == '<') return FileFormat::Xml;
    return FileFormat::Binary;
}

// A program resource of that type with id 1, if the program has one that is not empty.
bool find_program_resource(const char* name, const void*& data, std::size_t& size) {
    HRSRC resource = FindResourceA(nullptr, MAKEINTRESOURCEA(1), name);
    if (!resource) return false;
    // A loaded resource belongs to the module and needs no release; the data pointer stays valid
    // while the module is loaded.
    HGLOBAL loaded = LoadResource(nullptr, resource);
    data = loaded ? LockResource(loaded) : nullptr;
    size = SizeofResource(nullptr, resource);
    return data && size != 0;
}

}  // namespace

vlbase::vlbase() {
    // New bases go in at the head of the list, so walks from first_live meet the youngest base
    // first.
    next_live = first_live;
    if (first_live) first_live->previous_live = this;
    first_live = this;
}

vlbase::~vlbase() {
    handles::forget(HandleKind::Base, this);
    // Without this, register_read_item would go on adding items to a base that is gone.
    if (current == this) current = nullptr;
    if (previous_live)
        previous_live->next_live = next_live;
    else
        first_live = next_live;
    if (next_live) next_live->previous_live = previous_live;
}

vlbase* vlbase::OfFormRoot(const stobject* item) {
    // Only addresses are compared and the item is never dereferenced, so null or an item of
    // another kind simply finds no base.
    for (vlbase* base = first_live; base; base = base->next_live)
        if (item == &base->form_root) return base;
    return nullptr;
}

void vlbase::Initialise(const char* name, int32_t type) {
    project_type = type;
    // A base without a name would be saved as one that no reader accepts.
    project_name.Assign(name ? name : "");
}

void vlbase::Open(const char* name) {
    const void* data = nullptr;
    std::size_t size = 0;
    // A program resource takes precedence over a file of the same name and is read as binary
    // without any probing.
    const bool resource = find_program_resource(name, data, size);
    const FileFormat format = resource ? FileFormat::Binary : detect_format(name);
    // A failure names the file and its reason; its value is the error code of that moment.
    try {
        if (resource) {
            ReadResource(name, data, size);
            base_kind = BinaryBase;
            return;
        }
        switch (format) {
            case FileFormat::Text:
                ReadTextFile(name);
                base_kind = TextBase;
                break;
            case FileFormat::Xml:
                ReadXmlFile(name);
                base_kind = XmlBase;
                break;
            case FileFormat::Binary:
                ReadBinaryFile(name);
                base_kind = BinaryBase;
                break;
        }
    } catch (const file_exception& failure) {
        throw mexception(mexception::ReadFailure, failure.error, cannot_read(name) + "the file " + failure.Reason());
    } catch (mexception& failure) {
        throw mexception(mexception::ReadFailure, errno, cannot_read(name) + failure.Describe());
    } catch (const std::exception& failure) {
        throw mexception(mexception::ReadFailure, errno, cannot_read(name) + failure.what());
    }
}

const char* ProjectNameOnRead(const char* stored_name, int32_t project_type) {
    return project_type == eiffel_project ? stored_name : ".\\";
}

void vlbase::SetHeaderFromVersion(int32_t version_word, const char* stored_name) {
    resource_version = version_word;
    // The low 16 bits hold the revision and, from revision 4 on, the high 16 bits hold the project
    // type: 0x00020005 means revision 5 and type 2.
    const int32_t revision = version_word & 0xFFFF;
    if (revision == 0) {
        project_type = eiffel_project;
        project_name.Assign("C:\\VL");
        return;
    }
    // The shift is done unsigned, because a signed one would carry the top bit down: 0xEFFE0004
    // must give 0xEFFE to match the Eiffel type.
    project_type = revision < 4 ? eiffel_project : static_cast<int32_t>(static_cast<uint32_t>(version_word) >> 16);
    const char* name = ProjectNameOnRead(stored_name, project_type);
    // Only the Eiffel type can get here with null, since other types take a fixed name.
    if (!name) throw mexception(mexception::ReadFailure, 0, "the project name is absent");
    project_name.Assign(name);
}

void vlbase::SetProjectName(const char* name) {
    VL_ASSERT(name, "name", "loomstore");
    project_name.Assign(name);
}

sorted_stobjects* vlbase::AddForm(const char* class_name, int32_t id, const char* alias) {
    // A file may name as next sign one that a form holds already; that sign is passed over.
    while (form_root.HasChild(class_server.NextSign()) && class_server.NextSign() < INT32_MAX)
        class_server.SetNextSign(class_server.NextSign() + 1);
    // The unique_ptr frees the form if one of the next steps throws, and gives it up only once the
    // root has taken it as a child. The sign is set before that, as children are looked up by it.
    auto form = std::make_unique<sorted_stobjects>();
    form->SetSign(class_server.AddForm(class_name, id, alias));
    form_root.AddChild(form.get());
    return form.release();
}

void vlbase::RemoveForm(stobject* form) {
    // The class entry goes first, while the form can still be asked for its sign. A form with
    // another owner loses only its entry and stays where it is.
    class_server.RemoveFormBySign(form->Sign());
    if (form->Owner() == &form_root) form_root.DeleteChild(form);
}

sorted_stobjects* vlbase::GetForm(const char* class_name, int32_t id) const {
    const int32_t sign = class_server.FormSign(class_name, id);
    // Sign 0 means that there is no entry for this class and number. The cast below relies on each
    // form being a sorted container, as AddForm creates them.
    if (!sign) return nullptr;
    return static_cast<sorted_stobjects*>(form_root.ChildBySign(sign));
}

void vlbase::CheckFormNumbering(int32_t first_sign, int32_t forms) const {
    const int32_t first = std::max(first_sign, int32_t{FirstFormSign});
    // Written as a subtraction because first + forms could overflow. With first at INT32_MAX - 10,
    // ten forms pass and eleven are refused.
    if (forms > INT32_MAX - first)
        throw mexception(mexception::BadSignature, first,
                         "the forms would run out of signs when read back: they are numbered from " +
                             std::to_string(first));
}

// The mask may hold several bits, which are set or cleared together; HasCustomFlag is true as soon
// as one of them is set.
void vlbase::SetCustomFlag(int32_t mask, bool on) {
    if (on)
        custom_flags |= mask;
    else
        custom_flags &= ~mask;
}

namespace {

void detach_from(SignSortedItems& list, const stobject* item) {
    // Positions count from 1, so an item that is not in the list is passed over and forgetting it
    // twice does no harm.
    const int32_t position = list.IndexOfElement(item);
    if (position > 0) list.Detach(position);
}

}  // namespace

void register_read_item(stobject* item) {
    vlbase* base = vlbase::Current();
    // With no current base, items are read without being registered anywhere.
    if (!base) return;
    if (item->Sign() == SignAnchor) base->anchors.Add(item);
    if (item->Sign() == SignReference) base->references.Add(item);
}

void forget_registered_item(const stobject* item) {
    // The base that was current when the item was read need not be current now, so all live ones
    // are searched.
    for (vlbase* base = vlbase::FirstLive(); base; base = base->NextLive()) {
        detach_from(base->anchors, item);
        detach_from(base->references, item);
        base->expanded_names.Forget(item);
        base->collapsed_names.Forget(item);
    }
}

void forget_registered_subtree(const stobject* item) {
    // A stack of pending items replaces recursion, so deep nesting cannot exhaust the call stack.
    // The items are dereferenced here, so the whole subtree must still be alive and linked.
    std::vector<const stobject*> pending{item};
    while (!pending.empty()) {
        const stobject* next = pending.back();
        pending.pop_back();
        forget_registered_item(next);
        if (!next->IsContainer()) continue;
        const auto* container = static_cast<const compound_stobject*>(next);
        for (int32_t position = container->FirstPosition(); position; position = container->NextPosition(position))
            pending.push_back(container->ItemAt(position));
    }
}

}  // namespace loomstore
