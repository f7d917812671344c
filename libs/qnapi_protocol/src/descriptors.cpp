/*
 * Builds the descriptors of clusters, classes, features and messages that travel in blocks, and
 * answers questions about them. Each fields method hands members to a visitor in a fixed order,
 * and that order is the layout of the object in a block. Kinds and properties are packed into
 * integer flags, read with bit and changed with set_bits. Void pointers carry meaning too: a
 * routine without a type is a procedure.
 */
#include "qnapi/descriptors.h"

#include <initializer_list>
#include <utility>

namespace {

bool bit(std::int32_t flags, int position) {
    return (flags >> position & 1) != 0;
}

// Sets or clears each bit by its position.
void set_bits(std::int32_t& flags, std::initializer_list<std::pair<int, bool>> bits) {
    for (const auto& [position, value] : bits) {
        // Positions not listed keep their value: with flags 9, clearing position 0 and setting
        // position 1 yields 10.
        const std::int32_t mask = std::int32_t{1} << position;
        flags = value ? flags | mask : flags & ~mask;
    }
}

}  // namespace

QNAPI_CLUSTER_DSC::QNAPI_CLUSTER_DSC(Text name, Text path, std::uint8_t flags)
    : name(std::move(name)), path(std::move(path)), flags(flags) {}

// Bit 2 outranks bit 3: flags 4 and 12 are both clusters, 8 is a library and 0 a project, so
// exactly one of the three holds.
bool QNAPI_CLUSTER_DSC::is_cluster() const {
    return bit(flags, 2);
}

bool QNAPI_CLUSTER_DSC::is_library() const {
    return !bit(flags, 2) && bit(flags, 3);
}

bool QNAPI_CLUSTER_DSC::is_project() const {
    return !bit(flags, 2) && !bit(flags, 3);
}

bool QNAPI_CLUSTER_DSC::is_universe() const {
    return flags != 0xFF;
}

void QNAPI_CLUSTER_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, name, path, flags);
}

void QNAPI_FULL_CLUSTER_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, classes);
}

QNAPI_TYPE_DSC::QNAPI_TYPE_DSC(Text name, std::int32_t index) : name(std::move(name)), index(index) {}

void QNAPI_TYPE_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, name, index);
}

QNAPI_CLASS_DSC::QNAPI_CLASS_DSC(Text name, Text cluster, std::int32_t index)
    : Named(std::move(name), index), cluster(std::move(cluster)) {}

// Cuts the generics first, then one leading "expanded ": "expanded LIST[G]" becomes "LIST".
// Without a bracket, find returns npos and substr keeps the whole text; a void name gives an empty
// string.
std::string QNAPI_CLASS_DSC::class_name() const {
    constexpr std::string_view expanded = "expanded ";
    std::string_view text = name ? std::string_view(*name) : std::string_view();
    text = text.substr(0, text.find('['));
    if (text.starts_with(expanded)) text.remove_prefix(expanded.size());
    return std::string(text);
}

void QNAPI_CLASS_DSC::fields(qnapi::FieldVisitor& visitor) {
    // The inherited name and index come first, so a block holds name, index, cluster; swapping the
    // two calls would change the layout.
    QNAPI_TYPE_DSC::fields(visitor);
    qnapi::visit_fields(visitor, cluster);
}

QNAPI_FEATURE_DSC::QNAPI_FEATURE_DSC(Text name, std::shared_ptr<QNAPI_CLASS_DSC> class_dsc)
    : name(std::move(name)), class_dsc(std::move(class_dsc)) {}

void QNAPI_FEATURE_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, name, class_dsc);
}

void QNAPI_PROJECT_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, clusters, classes, root_class, creation_procedure, executable_path);
}

void QNAPI_LIBRARY_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, clusters, classes);
}

void QNAPI_RENAME_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, old_name, new_name);
}

void QNAPI_EXPORT_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, clients, features);
}

void QNAPI_PARENT_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, class_type, rename_clause, export_clause, undefine_clause, redefine_clause,
                        select_clause);
}

void QNAPI_FORMAL_GENERIC_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, name, constraint);
}

// Bits 3 to 5 and those above 6 stay as they were. Starting from 0, deferred and separate give 1 +
// 64 = 65.
void QNAPI_FULL_CLASS_DSC::set_flags(bool deferred, bool expanded, bool bit_2, bool separate) {
    set_bits(flags, {{0, deferred}, {1, expanded}, {2, bit_2}, {6, separate}});
}

bool QNAPI_FULL_CLASS_DSC::is_deferred() const {
    return bit(flags, 0);
}

bool QNAPI_FULL_CLASS_DSC::is_expanded() const {
    return bit(flags, 1);
}

bool QNAPI_FULL_CLASS_DSC::is_separate() const {
    return bit(flags, 6);
}

bool QNAPI_FULL_CLASS_DSC::is_template() const {
    return constraint != nullptr;
}

// Tests only for a void array, so an empty factual_generics still counts.
bool QNAPI_FULL_CLASS_DSC::is_instantination() const {
    return factual_generics != nullptr;
}

void QNAPI_FULL_CLASS_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, flags, path, features, inh_features, creators, parents, ancestors, descendants,
                        constraint, factual_generics);
}

void QNAPI_ENTITY_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, name, type);
}

void QNAPI_FULL_FEATURE_DSC::set_flags(bool attribute, bool constant, bool once, bool frozen, bool deferred,
                                       bool external) {
    // Starting from 0, constant and frozen give 2 + 8 = 10. Deferred is bit 4 here but bit 0 in
    // QNAPI_FULL_CLASS_DSC, so flags of the two are not interchangeable.
    set_bits(flags, {{0, attribute}, {1, constant}, {2, once}, {3, frozen}, {4, deferred}, {5, external}});
}

bool QNAPI_FULL_FEATURE_DSC::is_attribute() const {
    return bit(flags, 0);
}

bool QNAPI_FULL_FEATURE_DSC::is_constant() const {
    return bit(flags, 1);
}

bool QNAPI_FULL_FEATURE_DSC::is_once() const {
    return bit(flags, 2);
}

bool QNAPI_FULL_FEATURE_DSC::is_frozen() const {
    return bit(flags, 3);
}

bool QNAPI_FULL_FEATURE_DSC::is_deferred() const {
    return bit(flags, 4);
}

bool QNAPI_FULL_FEATURE_DSC::is_external() const {
    return bit(flags, 5);
}

bool QNAPI_FULL_FEATURE_DSC::is_routine() const {
    return !is_constant() && !is_attribute();
}

// The type separates the two kinds of routine: flags 4 (once) with a type is a function, without
// one a procedure; flags 1 (attribute) is neither.
bool QNAPI_FULL_FEATURE_DSC::is_function() const {
    return is_routine() && type != nullptr;
}

bool QNAPI_FULL_FEATURE_DSC::is_procedure() const {
    return is_routine() && type == nullptr;
}

// A void array and an empty one both mean no arguments.
bool QNAPI_FULL_FEATURE_DSC::has_arguments() const {
    return arguments && arguments->count() > 0;
}

void QNAPI_FULL_FEATURE_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, flags, arguments, type, offset, exports, constant_value, src_name, doc);
}

// The code comes after pos among the parameters but right after status in the block. Many
// parameters share the type Text, so swapped arguments would compile unnoticed.
QNAPI_MESSAGE_DSC::QNAPI_MESSAGE_DSC(Text status, Text class_name, Text file_name, Text cluster, std::int32_t line,
                                     std::int32_t pos, Text code, Text text, bool is_error)
    : status(std::move(status)),
      code(std::move(code)),
      class_name(std::move(class_name)),
      file_name(std::move(file_name)),
      cluster(std::move(cluster)),
      line(line),
      pos(pos),
      text(std::move(text)),
      is_error(is_error) {}

std::string QNAPI_MESSAGE_DSC::out() const {
    std::string result = status.value_or("") + " " + code.value_or("") + ": ";
    if (line > 0 && pos > 0) result += "(" + std::to_string(pos) + ":" + std::to_string(line) + ") ";
    return result + text.value_or("");
}

void QNAPI_MESSAGE_DSC::fields(qnapi::FieldVisitor& visitor) {
    qnapi::visit_fields(visitor, status, code, class_name, file_name, cluster, line, pos, text, is_error);
}
