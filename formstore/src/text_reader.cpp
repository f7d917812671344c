/*
 * Turns a text form file into forms with their item trees, without touching a base. The header is
 * read first, because its version word decides which header lines are expected and is handed on
 * with integer values. Then classes and their forms follow, and each form's items are read
 * recursively, one call per container. Items whose names are unknown are dropped with the lines
 * below them, while malformed numbers and repeated signs in a sorted container end the reading.
 */
#include "text_reader.h"

#include <string_view>

#include "known_objects.h"
#include "simple_stobjects.h"
#include "text_line_source.h"
#include "text_names.h"
#include "text_syntax.h"
#include "text_values.h"

namespace loomstore::text_form {

namespace {

// What an item line says before its value.
struct Title {
    int32_t kind;
    int32_t sign;
    // A view into the line the title was parsed from, so that text must outlive the title.
    std::string_view rest;
};

class TextFormReader {
public:
    TextFormReader(const char* file_name, const TextFormNames& names) : lines(file_name), names(names) {}

    TextFormContents Read() {
        ReadHeader();
        ReadClasses();
        // Moved out, so a reader serves for one Read.
        return std::move(contents);
    }

private:
    // Lines before the keyword are passed over, so header lines nobody asks for do no harm.
    std::string Required(std::string_view keyword) {
        std::optional<std::string> rest = lines.Search(keyword);
        if (!rest) lines.Fail();
        return *rest;
    }

    int32_t Number(std::string_view text) {
        // What follows the number is not looked at.
        const std::optional<int32_t> value = read_number(text).value;
        if (!value) lines.Fail();
        return *value;
    }

    std::string Quoted(std::string_view text) {
        std::optional<std::string> quoted = read_quoted(text);
        if (!quoted) lines.Fail();
        return *quoted;
    }

    void ReadHeader() {
        // This must be a number, but its value is not kept.
        Number(Required(version_keyword));
        contents.version_word = Number(Required(project_type_keyword));
        // The low 16 bits are the revision: 0x00010002 gives 2, which expects both the project
        // name and the custom flags, while 1 expects only the name and 0 neither.
        const int32_t revision = contents.version_word & 0xFFFF;
        if (revision > 0) contents.project_name = Quoted(Required(project_name_keyword));
        if (revision > 1) contents.custom_flags = Number(Required(custom_data_keyword));
        // This line is optional, so only the next line is tried; a search would run on into the
        // classes and lose them.
        if (const std::optional<std::string> rest = lines.TakeIf(first_form_keyword))
            contents.first_form_sign = Number(*rest);
    }

    void ReadClasses() {
        while (const std::optional<std::string> class_rest = lines.Search(class_keyword)) {
            const std::string class_name = Quoted(*class_rest);
            // ReadItems takes the end line of a form's items itself, so an end line met by this
            // search is not the form's.
            while (const std::optional<std::string> form_rest = lines.Search(form_keyword)) {
                TextForm form{class_name, Number(*form_rest), {}, std::make_unique<sorted_stobjects>()};
                form.alias = Quoted(Required(alias_keyword));
                ReadItems(*form.items, false, 1);
                contents.forms.push_back(std::move(form));
            }
        }
    }

    // Item lines up to the container's end line, or to the end of the file.
    void ReadItems(compound_stobject& container, bool widget_list, int depth) {
        // The form's own container is depth 1. The check comes before any line is taken, and it
        // bounds the recursion.
        if (depth > max_item_nesting) lines.Fail();
        while (const TextLine* taken = lines.Take()) {
            // Copied, because the reader's buffer is overwritten by the next line while the title
            // still points into this text.
            const TextLine line = *taken;
            if (is_end_line(line.text)) return;
            const std::optional<Title> title = ParseTitle(line.text, widget_list);
            if (!title) {
                SkipLinesBelow(line.indent);
                continue;
            }
            if (!IsKnownKind(title->kind)) lines.Fail();
            // Only sorted containers refuse a repeated sign; an ordered one may hold several
            // children of the same sign.
            if (container.Tag() == KindSorted && container.HasChild(title->sign)) lines.Fail();
            // Held here while its content is read, so that a failure further down frees the
            // half-read item.
            std::unique_ptr<stobject> item(MakeItem(title->kind, title->sign));
            if (item->IsContainer())
                ReadItems(static_cast<compound_stobject&>(*item), title->sign == widget_list_sign, depth + 1);
            else
                ReadValue(*item, title->rest);
            stobject* added = item.release();
            container.AddChild(added);
            // These are borrowed pointers: the items belong to their form's tree and are listed
            // here so that they can join the base's lists later.
            if (added->Sign() == SignAnchor || added->Sign() == SignReference) contents.shared_items.push_back(added);
        }
    }

    // Null for a name the names do not hold.
    std::optional<Title> ParseTitle(std::string_view text, bool widget_list) const {
        // Such a line gives its numbers outright, sign first and then kind: 500, 10 and 3 after
        // the keyword mean sign 500, an integer, with 3 left as the value.
        for (const std::string_view keyword : {unknown_signature_keyword, unknown_widget_keyword}) {
            if (!text.starts_with(keyword)) continue;
            const std::string_view after_keyword = text.substr(keyword.size());
            const NumberField sign = read_number(after_keyword);
            const std::string_view after_sign = after_keyword.substr(sign.end);
            const NumberField kind = read_number(after_sign);
            if (!sign.value || !kind.value) lines.Fail();
            return Title{*kind.value, *sign.value, after_sign.substr(kind.end)};
        }
        // 0 stands for a kind not stated, which the name table's default replaces below.
        int32_t kind = 0;
        if (text.starts_with('<')) {
            const std::size_t close = text.find('>');
            // Without a closing bracket the text stays whole and is taken as a name.
            if (close != std::string_view::npos) {
                kind = kind_of_word(text.substr(1, close - 1));
                text = skip_blanks(text.substr(close + 1));
            }
        }
        // In "Width 20" the name ends at 5, and " 20" is left as the value.
        std::size_t name_end = 0;
        while (name_end < text.size() && !is_blank(text[name_end])) ++name_end;
        const std::optional<int32_t> sign = names.SignOf(widget_list, std::string(text.substr(0, name_end)));
        if (!sign) return std::nullopt;
        if (kind == 0) kind = names.DefaultKindOf(widget_list, *sign);
        return Title{kind, *sign, text.substr(name_end)};
    }

    // A dropped line takes its deeper lines and its own end line with it.
    void SkipLinesBelow(std::size_t indent) {
        // Peeking leaves the first line that is not deeper for the caller. After a line dropped at
        // indent 4, lines at 8 go, and so does an end line at 4; an end line at 2 stays, to close
        // the container being read.
        while (const TextLine* next = lines.Peek()) {
            if (next->indent > indent) {
                lines.Take();
                continue;
            }
            if (next->indent == indent && is_end_line(next->text)) lines.Take();
            return;
        }
    }

    void ReadValue(stobject& item, std::string_view rest) {
        // Containers do not come here; ReadItems has already sent them to its own recursion.
        switch (item.Tag()) {
            case KindInteger:
                static_cast<integer_stobject&>(item).SetValueRead(Number(rest), contents.version_word);
                break;
            case KindString:
                // Text that cannot be read as quoted leaves the item's value as it was made,
                // whereas a bad integer or double fails.
                if (const std::optional<std::string> text = read_quoted(rest))
                    static_cast<string_stobject&>(item).SetValue(text->c_str());
                break;
            case KindBoolean:
                static_cast<boolean_stobject&>(item).SetValue(read_truth(rest) ? 1 : 0);
                break;
            case KindCharacter:
                static_cast<character_stobject&>(item).SetValue(read_character(rest));
                break;
            case KindDouble: {
                const std::optional<double> value = read_double(rest);
                if (!value) lines.Fail();
                static_cast<double_stobject&>(item).SetValue(*value);
                break;
            }
        }
    }

    TextLineSource lines;
    // Kept by reference, so the names must last as long as the reader.
    const TextFormNames& names;
    TextFormContents contents;
};

}  // namespace

TextFormContents read_text_form(const char* file_name, const TextFormNames& names) {
    return TextFormReader(file_name, names).Read();
}

}  // namespace loomstore::text_form
