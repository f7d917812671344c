#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sorted_stobjects.h"

namespace loomstore::text_form {

class TextFormNames;

// One form as a text form file holds it: no sign yet, the base it joins gives one.
struct TextForm {
    std::string class_name;
    int32_t id = 0;
    std::string alias;
    std::unique_ptr<sorted_stobjects> items;
};

// Everything a text form file holds, read whole before any base takes it.
struct TextFormContents {
    int32_t version_word = 0;
    std::optional<std::string> project_name;  // from revision 1 on
    int32_t custom_flags = 0;                 // from revision 2 on
    std::optional<int32_t> first_form_sign;
    std::vector<TextForm> forms;
    // Anchor and reference items of the forms in reading order, for the base that takes them.
    std::vector<stobject*> shared_items;
};

// Throws mexception ReadFailure, with the line where the file fails and the reason, for a
// missing header value or alias, a class without a quoted name, a name the names do not hold, an
// unknown kind, a sign repeated in a sorted container, a number beyond 32 bits, nesting too
// deep, a class, form or container without its end line, a value line cut before its value, or
// a file cut after its header.
// The items and their texts go into the pool.
TextFormContents read_text_form(const char* file_name, const TextFormNames& names, ItemPool* pool);

}  // namespace loomstore::text_form
