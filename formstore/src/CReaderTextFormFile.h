#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CTextFormFile.h"
#include "sorted_stobjects.h"
#include "text_line_source.h"

namespace loomstore {

namespace text_form {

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

}  // namespace text_form

// Reads a text form base whole. Read throws mexception ReadFailure, with the line where the
// file fails and the reason, for a missing header value or alias, a class without a quoted
// name, a name the names do not hold, an unknown kind, a sign repeated in a sorted container, a
// number beyond 32 bits, nesting too deep, a class, form or container without its end line, a
// value line cut before its value, or a file cut after its header.
class CReaderTextFormFile : public CTextFormFile {
public:
    // The items read and their texts go into the pool.
    explicit CReaderTextFormFile(ItemPool* pool) : pool(pool) {}

    // Throws mexception ReadFailure with the errno when the file cannot be opened.
    void Open(const char* file_name) override;
    text_form::TextFormContents Read();

    // What the items read through: the item lines of a container up to its end line, and the
    // value on the item line last read.
    void ReadItems(compound_stobject& container, int32_t version);
    // The rest of the item line after its title; fails when no value is there.
    std::string_view ValueRest() const;
    // A value without digits is 0.
    int32_t Number(std::string_view text, std::string_view what) const;
    [[noreturn]] void Fail(const std::string& reason) const { lines->Fail(reason); }
    ItemPool* Pool() const { return pool; }

private:
    // What an item line says before its value.
    struct Title {
        int32_t kind = 0;
        int32_t sign = 0;
        std::string_view text;  // the title as the line has it, for messages
        std::string_view rest;
    };

    std::string Required(std::string_view keyword);
    int32_t WholeNumber(std::string_view text, std::string_view what) const;
    std::string Quoted(std::string_view text, std::string_view what) const;
    void ReadHeader();
    void ReadClasses();
    void ReadForm(const std::string& class_name, std::string_view form_rest);
    Title ParseTitle(std::string_view text, bool widget_list) const;

    std::optional<text_form::TextLineSource> lines;
    ItemPool* pool;
    text_form::TextFormContents contents;
    // The item line last recognised; its views stand in the line that ReadItems holds.
    Title title;
    // The first line and the name of the container whose items are read next, for the failure
    // of a container without its end line.
    int32_t opened_at = 0;
    std::string opened_what;
    int depth = 0;
};

}  // namespace loomstore
