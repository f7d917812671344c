#pragma once

#include <cstdint>

#include "Mstring.h"
#include "class_server.h"
#include "reference_pass.h"
#include "sorted_stobjects.h"

namespace loomstore {

class CAbstrFile;

enum BaseKind : int32_t { BinaryBase = 0, TextBase = 1, XmlBase = 7 };

// The project name a base takes from a file it reads: the stored name counts only for bases of
// the Eiffel project type; every other type reads as ".\".
const char* ProjectNameOnRead(const char* stored_name, int32_t project_type);

// One open form base: the form root with one sorted container per form, the class server
// that maps host classes and form numbers to forms, header values, and the lists through
// which anchored item lists are shared.
class vlbase {
public:
    vlbase();
    ~vlbase();
    vlbase(const vlbase&) = delete;
    vlbase& operator=(const vlbase&) = delete;

    // The base the anchor and reference operations and the readers work on; none at start.
    static vlbase* Current() { return current; }
    static void SetCurrent(vlbase* base) { current = base; }
    // Every base alive in the process, for keeping their lists clean of departed items.
    static vlbase* FirstLive() { return first_live; }
    vlbase* NextLive() const { return next_live; }
    // The base whose form root the item is; null for every other item.
    static vlbase* OfFormRoot(const stobject* item);
    static bool IsFormRoot(const stobject* item) { return OfFormRoot(item) != nullptr; }

    void Initialise(const char* name, int32_t type);
    void Open(const char* name);
    void ReadBinary(CAbstrFile& stream);
    void ReadResource(const char* name, const void* data, std::size_t size);
    void ReadBinaryFile(const char* name);
    // Both replace the file whole or leave it as it was, throwing on failure; a failed save
    // changes neither the file name nor the kind.
    void WriteBinaryFile();
    void SaveAs(const char* name);
    // The text and XML forms. Saves set the file name and kind only once the file is
    // written; an append reads the whole file before it changes anything.
    void ReadTextFile(const char* name);
    void SaveAsText(const char* name);
    void AppendFromText(const char* name);
    void ReadXmlFile(const char* name);
    void SaveAsXml(const char* name);

    void SetProjectName(const char* name);
    sorted_stobjects* AddForm(const char* class_name, int32_t id, const char* alias);
    void RemoveForm(stobject* form);
    sorted_stobjects* GetForm(const char* class_name, int32_t id) const;
    bool HasCustomFlag(int32_t mask) const { return (custom_flags & mask) != 0; }
    void SetCustomFlag(int32_t mask, bool on);

    int32_t ProjectType() const { return project_type; }
    bool HasPrefixes() const { return has_prefixes; }
    const char* ProjectName() const { return project_name.Text(); }
    int32_t ResourceVersion() const { return resource_version; }
    int32_t Kind() const { return base_kind; }
    const char* FileName() const { return file_name.Text(); }
    sorted_stobjects& FormRoot() { return form_root; }
    ClassServer& Classes() { return class_server; }

    SignSortedItems anchors{false, 5, 5};
    SignSortedItems references{false, 5, 5};
    ReferencePass collapsed_names;
    int32_t insert_position = 0;
    ReferencePass expanded_names;

private:
    // What a version word read from any format says of the header, with the project name
    // ProjectNameOnRead gives.
    void SetHeaderFromVersion(int32_t version_word, const char* stored_name);
    void WriteBinaryTo(CAbstrFile& stream) const;
    void WriteBinaryFileNamed(const char* name) const;
    // Every form is a sorted container and every form entry names a form there; what does not
    // hold is neither read nor saved.
    void CheckFormEntries() const;
    // Text and XML files number their forms on reading from the first sign they hold; throws
    // when the forms written would run out of signs there.
    void CheckFormNumbering(int32_t first_sign, int32_t forms) const;

    static inline vlbase* current = nullptr;
    static inline vlbase* first_live = nullptr;
    vlbase* next_live = nullptr;
    vlbase* previous_live = nullptr;

    int32_t project_type = 0;
    bool has_prefixes = true;
    // What the readers make for this base; it outlives the form root, whose items lie in it.
    ItemPool pool;
    sorted_stobjects form_root;
    ClassServer class_server;
    int32_t base_kind = BinaryBase;
    classlib::String file_name;
    classlib::String project_name;
    int32_t custom_flags = 0;
    int32_t resource_version = 0;
};

}  // namespace loomstore
