/*
 * Declares the data records that make up command arguments and answers, and one for a message with
 * a source position. The block reader makes an empty record by its class name and then calls its
 * fields method with a visitor; the writer calls the same method, so one visiting order serves
 * both directions. Records point to each other through shared pointers, so a descriptor reached by
 * several paths is written in full once and referred to after that. Small descriptors name a
 * cluster, class or feature, and the full ones hold the details that the load commands bring back.
 */
#pragma once

#include "qnapi/block_fields.h"

#include <cstdint>
#include <string>

// The records in which the service describes its repository. Every reference may be void.

class QNAPI_CLUSTER_DSC : public qnapi::Named<QNAPI_CLUSTER_DSC> {
public:
    // The name under which the table of block classes finds this record. A block carries it as
    // text, so a change here makes blocks from a peer with the old name unreadable.
    static constexpr std::string_view block_name = "QNAPI_CLUSTER_DSC";

    QNAPI_CLUSTER_DSC() = default;
    QNAPI_CLUSTER_DSC(Text name, Text path, std::uint8_t flags);

    Text name;
    Text path;  // the cluster's folder
    // By the rule below, 4 is a plain cluster, 8 a library and 0 a project; 12 is still a plain
    // cluster, as bit 2 is looked at first.
    std::uint8_t flags = 0;

    // Bit 2: a plain cluster; else bit 3: a library; else a project.
    bool is_cluster() const;
    bool is_library() const;
    bool is_project() const;
    bool is_universe() const;

    // A block holds no field names, so the order of visits here is the order of the bytes; adding,
    // removing or swapping a visit changes the format for both ends.
    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_CLASS_DSC;

class QNAPI_FULL_CLUSTER_DSC : public qnapi::Named<QNAPI_FULL_CLUSTER_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_FULL_CLUSTER_DSC";

    ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>> classes;

    void fields(qnapi::FieldVisitor& visitor) override;
};

// A type as written.
class QNAPI_TYPE_DSC : public qnapi::Named<QNAPI_TYPE_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_TYPE_DSC";

    QNAPI_TYPE_DSC() = default;
    QNAPI_TYPE_DSC(Text name, std::int32_t index);

    Text name;
    std::int32_t index = 0;

    void fields(qnapi::FieldVisitor& visitor) override;
};

// Being a QNAPI_TYPE_DSC, it can be held by a field of that type, such as `type` in
// CMD_TYPE_IS_CONFORM; name and index come from the base.
class QNAPI_CLASS_DSC : public qnapi::Named<QNAPI_CLASS_DSC, QNAPI_TYPE_DSC> {
public:
    // Hides the base's name. Without it both classes would be registered as QNAPI_TYPE_DSC, and
    // the table would keep only the first.
    static constexpr std::string_view block_name = "QNAPI_CLASS_DSC";

    QNAPI_CLASS_DSC() = default;
    QNAPI_CLASS_DSC(Text name, Text cluster, std::int32_t index);

    Text cluster;  // the cluster's name

    // The name up to its first "[" (a blank before it stays), without an "expanded " prefix.
    std::string class_name() const;

    // The block code makes one virtual call per object, so the inherited name and index travel
    // only if this override visits them too.
    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_FEATURE_DSC : public qnapi::Named<QNAPI_FEATURE_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_FEATURE_DSC";

    QNAPI_FEATURE_DSC() = default;
    QNAPI_FEATURE_DSC(Text name, std::shared_ptr<QNAPI_CLASS_DSC> class_dsc);

    Text name;  // the final name
    // Features that share one descriptor object cost 5 bytes each for it after the first, a tag
    // and a 32-bit id. Equal but separate objects are written in full again.
    std::shared_ptr<QNAPI_CLASS_DSC> class_dsc;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_PROJECT_DSC : public qnapi::Named<QNAPI_PROJECT_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_PROJECT_DSC";

    ArrayRef<std::shared_ptr<QNAPI_CLUSTER_DSC>> clusters;
    ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>> classes;
    std::shared_ptr<QNAPI_CLASS_DSC> root_class;
    std::shared_ptr<QNAPI_FEATURE_DSC> creation_procedure;
    Text executable_path;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_LIBRARY_DSC : public qnapi::Named<QNAPI_LIBRARY_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_LIBRARY_DSC";

    ArrayRef<std::shared_ptr<QNAPI_CLUSTER_DSC>> clusters;
    ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>> classes;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_RENAME_DSC : public qnapi::Named<QNAPI_RENAME_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_RENAME_DSC";

    Text old_name;
    Text new_name;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_EXPORT_DSC : public qnapi::Named<QNAPI_EXPORT_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_EXPORT_DSC";

    ArrayRef<Text> clients;
    ArrayRef<Text> features;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_PARENT_DSC : public qnapi::Named<QNAPI_PARENT_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_PARENT_DSC";

    std::shared_ptr<QNAPI_CLASS_DSC> class_type;
    // A void list and an empty one stay distinct in a block: void is a single tag byte, while an
    // empty list takes 13 (tag, id, lower bound, count 0).
    ArrayRef<std::shared_ptr<QNAPI_RENAME_DSC>> rename_clause;
    ArrayRef<std::shared_ptr<QNAPI_EXPORT_DSC>> export_clause;
    ArrayRef<Text> undefine_clause;
    ArrayRef<Text> redefine_clause;
    ArrayRef<Text> select_clause;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_FORMAL_GENERIC_DSC : public qnapi::Named<QNAPI_FORMAL_GENERIC_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_FORMAL_GENERIC_DSC";

    Text name;
    std::shared_ptr<QNAPI_CLASS_DSC> constraint;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_FULL_CLASS_DSC : public qnapi::Named<QNAPI_FULL_CLASS_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_FULL_CLASS_DSC";

    std::int32_t flags = 0;
    Text path;  // the class file
    ArrayRef<std::shared_ptr<QNAPI_FEATURE_DSC>> features;      // declared in the class
    ArrayRef<std::shared_ptr<QNAPI_FEATURE_DSC>> inh_features;  // inherited
    ArrayRef<std::shared_ptr<QNAPI_FEATURE_DSC>> creators;
    ArrayRef<std::shared_ptr<QNAPI_PARENT_DSC>> parents;
    ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>> ancestors;
    ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>> descendants;
    ArrayRef<std::shared_ptr<QNAPI_FORMAL_GENERIC_DSC>> constraint;  // the formal generics
    ArrayRef<std::shared_ptr<QNAPI_TYPE_DSC>> factual_generics;     // the actual ones

    // Bits 0, 1, 2 and 6 in that order.
    void set_flags(bool deferred, bool expanded, bool bit_2, bool separate);
    bool is_deferred() const;
    bool is_expanded() const;
    bool is_separate() const;
    bool is_template() const;
    bool is_instantination() const;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_ENTITY_DSC : public qnapi::Named<QNAPI_ENTITY_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_ENTITY_DSC";

    Text name;
    std::shared_ptr<QNAPI_TYPE_DSC> type;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_FULL_FEATURE_DSC : public qnapi::Named<QNAPI_FULL_FEATURE_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_FULL_FEATURE_DSC";

    // With the bits numbered as at set_flags, a constant attribute is 1 + 2 = 3 and a frozen once
    // feature 4 + 8 = 12.
    std::int32_t flags = 0;
    ArrayRef<std::shared_ptr<QNAPI_ENTITY_DSC>> arguments;
    std::shared_ptr<QNAPI_TYPE_DSC> type;  // the result type, void for none
    std::int32_t offset = 0;
    ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>> exports;
    Text constant_value;
    Text src_name;  // the name as the source writes it
    Text doc;       // the feature's comment

    // Bits 0 to 5 in order.
    void set_flags(bool attribute, bool constant, bool once, bool frozen, bool deferred, bool external);
    bool is_attribute() const;
    bool is_constant() const;
    bool is_once() const;
    bool is_frozen() const;
    bool is_deferred() const;
    bool is_external() const;
    bool is_routine() const;
    bool is_function() const;
    bool is_procedure() const;
    bool has_arguments() const;

    void fields(qnapi::FieldVisitor& visitor) override;
};

class QNAPI_MESSAGE_DSC : public qnapi::Named<QNAPI_MESSAGE_DSC> {
public:
    static constexpr std::string_view block_name = "QNAPI_MESSAGE_DSC";

    QNAPI_MESSAGE_DSC() = default;
    // The order differs from the members': code comes after pos here but second below. Six of the
    // parameters are Text, so swapped arguments still compile.
    QNAPI_MESSAGE_DSC(Text status, Text class_name, Text file_name, Text cluster, std::int32_t line,
                      std::int32_t pos, Text code, Text text, bool is_error);

    Text status;
    Text code;
    Text class_name;
    Text file_name;
    Text cluster;
    std::int32_t line = 0;
    std::int32_t pos = 0;
    Text text;
    bool is_error = false;

    // "status code: (pos:line) text", the position only when both are above 0.
    std::string out() const;

    void fields(qnapi::FieldVisitor& visitor) override;
};
