#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Mstring.h"
#include "Srt_Arr.h"

namespace loomstore {

// A name for a sign, with the value kind items of that sign have by default (0 for none).
class NameId {
public:
    NameId(const char* name, int32_t sign, int32_t default_kind) : name(name), sign(sign), default_kind(default_kind) {}
    classlib::String name;
    int32_t sign;
    int32_t default_kind;
};

// The same entry seen from its sign.
class IdName {
public:
    IdName(int32_t sign, const char* name, int32_t default_kind) : sign(sign), name(name), default_kind(default_kind) {}
    int32_t sign;
    classlib::String name;
    int32_t default_kind;
};

// Names for signs, looked up both ways; positions follow name order.
class NameServer {
public:
    NameServer();
    ~NameServer();
    NameServer(const NameServer&) = delete;
    NameServer& operator=(const NameServer&) = delete;

    int32_t AddName(const char* name, int32_t default_kind);
    void RemoveName(int32_t sign);
    const char* NameOf(int32_t sign) const;   // null when unknown
    int32_t SignOf(const char* name) const;   // -1 when unknown
    int32_t DefaultKindOf(int32_t sign) const;  // 0 when unknown

    int32_t Count() const;
    int32_t First() const;
    int32_t Next(int32_t position) const;
    // Null, and -1, outside 1 to Count.
    const char* NameAt(int32_t position) const;
    int32_t SignAt(int32_t position) const;
    bool HasSign(int32_t sign) const { return sorted_by_sign.Find(sign) > 0; }

    // Null when the file cannot be opened or read; nothing of a partly read server is kept.
    static std::unique_ptr<NameServer> ReadStringResources(const char* file_name);
    // Fills an empty server from a name file; a missing file leaves it empty.
    void ReadNameFile(const char* path);
    // Writers replace the file whole and throw on failure.
    void WriteStringResources(const char* file_name) const;
    void WriteEiffelConstants(const char* file_name) const;
    void WriteHeaderConstants(const char* file_name) const;

private:
    struct ByName {
        using Key = std::string_view;
        static Key key_of(const NameId& entry) { return entry.name.View(); }
    };
    struct BySign {
        using Key = int32_t;
        static Key key_of(const IdName& entry) { return entry.sign; }
    };

    // Both arrays hold each name and each sign once: an entry that repeats either is dropped.
    void Insert(const char* name, int32_t sign, int32_t default_kind);

    struct ConstantLayout;
    void WriteConstants(const char* file_name, const ConstantLayout& layout) const;

    classlib::SortedArray<NameId, ByName> sorted_by_name{true, 5, 5};
    classlib::SortedArray<IdName, BySign> sorted_by_sign{true, 5, 5};
    int32_t next_sign = 1;
};

// Where the name files the text form names signs with are looked for, in order, fixed when the
// library is loaded: under windir when it is set; else in the data folder of the tree the store
// was loaded from, then the bare name.
const std::vector<std::string>& property_name_places();
const std::vector<std::string>& widget_name_places();

}  // namespace loomstore
