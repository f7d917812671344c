#pragma once

#include <cstdint>
#include <string_view>

#include "Mstring.h"
#include "Srt_Arr.h"

namespace loomstore {

class CAbstrFile;
class ItemPool;
class XmlSection;
class XmlStreamWriter;
class sorted_stobjects;

// One form of a host class: the number a host asks for, the form's sign in the form root and
// the name designers see.
class IdSign {
public:
    IdSign(int32_t id, int32_t sign, const char* alias) : id(id), sign(sign), alias(alias ? alias : "") {}
    // An entry for ReadBinary to fill; its alias is absent until then.
    IdSign() : id(0), sign(0) {}
    ~IdSign();
    IdSign(const IdSign&) = delete;
    IdSign& operator=(const IdSign&) = delete;

    int32_t Id() const { return id; }
    int32_t Sign() const { return sign; }
    const char* Alias() const { return alias.Text(); }
    void SetId(int32_t new_id) { id = new_id; }
    void SetAlias(const char* new_alias) { alias.Assign(new_alias); }
    // Whether the exports handed out a handle for the entry; the handle dies with the entry.
    void SetHasHandle() { has_handle = true; }

    // The entry's id, sign and alias in the class block of the binary format; an absent alias
    // is read as absent, for the class entry to refuse.
    void ReadBinary(CAbstrFile& stream);
    void WriteBinary(CAbstrFile& stream) const;
    // Fills the "form" element started last: "alias", "formID" and the form's items. Throws
    // ResourceException when the form root holds no form of the entry's sign.
    void WriteXml(XmlStreamWriter& writer, const sorted_stobjects& form_root) const;

private:
    int32_t id;
    int32_t sign;
    classlib::String alias;
    bool has_handle = false;
};

struct IdKey {
    using Key = int32_t;
    static Key key_of(const IdSign& form) { return form.Id(); }
    static void set_key(IdSign& form, const Key& id) { form.SetId(id); }
};

// The forms of one host class, in ascending order of form id.
class class_forms {
public:
    explicit class_forms(const char* name) : name(name) {}

    const char* Name() const { return name.Text(); }
    // Whether the exports handed out a handle for the entry; the handle dies with the entry.
    void SetHasHandle() { has_handle = true; }
    std::string_view NameView() const { return name.View(); }
    void Rename(const char* new_name) { name.Assign(new_name); }

    void AddForm(int32_t id, int32_t sign, const char* alias);
    void RemoveForm(int32_t id) { forms.RemoveKey(id); }
    int32_t SignOf(int32_t id) const;
    int32_t IdOfSign(int32_t sign) const;
    int32_t FreeId(int32_t id) const;
    const char* AliasOf(int32_t id) const;
    void SetAlias(int32_t id, const char* alias);
    void ChangeId(int32_t id, int32_t new_id);
    bool HasId(int32_t id) const { return forms.Find(id) > 0; }
    int32_t FormCount() const { return forms.Count(); }
    int32_t FirstForm() const { return FormCount() > 0 ? 1 : 0; }
    int32_t NextForm(int32_t position) const { return position >= 0 && position < FormCount() ? position + 1 : 0; }
    IdSign* FormAt(int32_t position) const { return forms.Item(position); }

    // The count, the name and the form entries of the binary format's class block. ReadBinary
    // reads the form entries that follow the count and the name, which the class server reads
    // to make the entry; it refuses an absent alias and an id that stands twice.
    void ReadBinary(CAbstrFile& stream, int32_t form_count);
    void WriteBinary(CAbstrFile& stream) const;
    // Fills the "class" element started last: "name" and one "form" element per form.
    void WriteXml(XmlStreamWriter& writer, const sorted_stobjects& form_root) const;
    ~class_forms();
    class_forms(const class_forms&) = delete;
    class_forms& operator=(const class_forms&) = delete;

private:
    classlib::String name;
    classlib::SortedArray<IdSign, IdKey> forms{true, 5, 5};
    bool has_handle = false;
};

struct NameKey {
    using Key = std::string_view;
    static Key key_of(const class_forms& entry) { return entry.NameView(); }
    static void set_key(class_forms& entry, const Key& name);
};

// Which host class owns which form under which number, and the sign the next form gets.
class ClassServer {
public:
    ClassServer() = default;
    ~ClassServer() { classes.DeleteAll(); }
    ClassServer(const ClassServer&) = delete;
    ClassServer& operator=(const ClassServer&) = delete;

    int32_t AddForm(const char* class_name, int32_t id, const char* alias);
    void RemoveForm(const char* class_name, int32_t id);
    void RemoveFormBySign(int32_t sign);
    int32_t FormSign(const char* class_name, int32_t id) const;
    int32_t FreeFormId(const char* class_name, int32_t id) const;
    const char* FormAlias(const char* class_name, int32_t id) const;
    const char* ClassOfSign(int32_t sign) const;
    int32_t FormIdOfSign(const char* class_name, int32_t sign) const;
    void ChangeFormId(const char* class_name, int32_t id, int32_t new_id);
    void RenameClass(const char* class_name, const char* new_name);
    void SetFormAlias(const char* class_name, int32_t id, const char* alias);
    class_forms* ClassEntry(const char* class_name) const;
    int32_t ClassCount() const { return classes.Count(); }
    // The form entries of every class.
    int32_t FormCount() const;
    int32_t FirstClass() const { return ClassCount() > 0 ? 1 : 0; }
    int32_t NextClass(int32_t position) const { return position >= 0 && position < ClassCount() ? position + 1 : 0; }
    // Null outside 1 to ClassCount.
    class_forms* ClassAt(int32_t position) const;
    void RemoveClass(const char* class_name);

    int32_t NextSign() const { return next_sign; }
    void SetNextSign(int32_t sign) { next_sign = sign; }

    // Writes the class block of the binary format; ReadBinary refuses what the lists
    // cannot hold (a repeated class or form id, an absent name or alias).
    void WriteBinary(CAbstrFile& stream) const;
    void ReadBinary(CAbstrFile& stream);

    // One "class" element per class entry in the element started last.
    void WriteXml(XmlStreamWriter& writer, const sorted_stobjects& form_root) const;
    // The next sign from "first_form_signature" of the root, never below the first form sign.
    void ReadXml(const XmlSection& root);
    // Registers the forms of the root's "class" elements in document order, each under the
    // next sign, and reads their items into new forms of the form root; the items and their
    // texts go into the pool. A form number that repeats within a class fails the read.
    void ReadFormsXml(const XmlSection& root, sorted_stobjects& form_root, int32_t version, ItemPool* pool);

private:
    class_forms& ExistingClass(const char* class_name) const;

    int32_t next_sign = 10001;
    classlib::SortedArray<class_forms, NameKey> classes{true, 5, 5};
};

}  // namespace loomstore
