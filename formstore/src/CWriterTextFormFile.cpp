#include "CWriterTextFormFile.h"

#include <cmath>

#include "class_server.h"
#include "failures.h"
#include "item_nesting.h"
#include "files/text_lines.h"
#include "simple_stobjects.h"
#include "sorted_stobjects.h"
#include "text_names.h"
#include "text_syntax.h"
#include "text_values.h"

namespace loomstore::text_form {

namespace {

constexpr int32_t written_revision = 30;
constexpr int32_t hidden_name_project = 0xCAFE;
constexpr std::size_t indent_width = 3;

bool breaks_line(char c) { return c == '\n' || c == '\r'; }

mexception unwritable(const std::string& what) {
    return mexception(mexception::UnexpectedCharacter, -1, what + ", which a line of a text form base cannot hold");
}

std::string_view holdable(std::string_view text) {
    for (const char c : text)
        if (breaks_line(c)) throw unwritable("the text \"" + std::string(text) + "\" holds a line end");
    return text;
}

std::string quoted(const char* text) {
    std::string line = "\"";
    if (text) line += holdable(text);
    return line + "\"";
}

// What follows " = " on the line of a value item.
std::string value_text(stobject& item) {
    switch (item.Tag()) {
        case KindInteger:
            return std::to_string(static_cast<integer_stobject&>(item).Value());
        case KindString:
            return quoted(static_cast<string_stobject&>(item).Value());
        case KindBoolean:
            return static_cast<boolean_stobject&>(item).Value() ? "True" : "False";
        case KindCharacter: {
            const char c = static_cast<character_stobject&>(item).Value();
            if (breaks_line(c)) throw unwritable("a character item is a line end");
            return std::string("'") + c + "'";
        }
        case KindDouble: {
            const double value = static_cast<double_stobject&>(item).Value();
            if (!std::isfinite(value)) throw unwritable("a double item is no finite number");
            return double_text(value);
        }
        default:
            return {};  // containers hold no value
    }
}

class TextFormWriter {
public:
    explicit TextFormWriter(const TextFormNames& names) : names(names) {}

    void WriteHeader(const TextFormHeader& header) {
        const auto version_word =
            static_cast<int32_t>((static_cast<uint32_t>(header.project_type) << 16) + written_revision);
        Line("\"" + std::string(header_text) + "\"");
        Setting(version_keyword, std::to_string(text_form_version));
        Setting(project_type_keyword, std::to_string(version_word));
        Setting(project_name_keyword,
                header.project_type == hidden_name_project ? "\".\\\"" : quoted(header.project_name));
        Setting(custom_data_keyword, std::to_string(header.custom_flags));
        Setting(first_form_keyword, std::to_string(header.first_form_sign));
    }

    void WriteClasses(const ClassServer& classes, const sorted_stobjects& form_root) {
        for (int32_t c = classes.FirstClass(); c; c = classes.NextClass(c)) {
            const class_forms* entry = classes.ClassAt(c);
            const std::string_view name = holdable(entry->NameView());
            Line(std::string(class_keyword) + " \"" + std::string(name) + "\"");
            ++depth;
            for (int32_t f = entry->FirstForm(); f; f = entry->NextForm(f)) {
                const IdSign* form = entry->FormAt(f);
                const std::string id = std::to_string(form->Id());
                Line(std::string(form_keyword) + " " + id);
                ++depth;
                Setting(alias_keyword, quoted(form->Alias()));
                const stobject* items = form_root.ChildBySign(form->Sign());
                if (items && items->IsContainer()) WriteItems(static_cast<const compound_stobject&>(*items), false, 1);
                --depth;
                Line(std::string(end_keyword) + " -- " + id);
            }
            --depth;
            Line(std::string(end_keyword) + " -- " + std::string(name));
        }
    }

    std::string Finish() { return std::move(text) + pending; }

private:
    void Line(const std::string& content) {
        if (started) files::append_crlf_line(text, pending);
        started = true;
        pending.assign(static_cast<std::size_t>(depth) * indent_width, ' ');
        pending += content;
    }

    void Setting(std::string_view keyword, const std::string& value) {
        Line(std::string(keyword) + " = " + value);
    }

    // The children of a container at that level below the form root.
    void WriteItems(const compound_stobject& container, bool widget_list, int32_t level) {
        check_nesting(level);
        for (int32_t position = container.FirstPosition(); position; position = container.NextPosition(position)) {
            stobject& child = *container.ItemAt(position);
            const std::string title = Title(child, widget_list);
            if (!child.IsContainer()) {
                Line(title + " = " + value_text(child));
                continue;
            }
            Line(title);
            ++depth;
            WriteItems(static_cast<const compound_stobject&>(child), child.Sign() == widget_list_sign, level + 1);
            --depth;
            Line(std::string(end_keyword));
        }
    }

    // The bare name only where it reads back as this item: its kind is the name's default and
    // the line cannot pass for a kind word or an end line.
    std::string Title(const stobject& item, bool widget_list) const {
        const char* name = names.NameOf(widget_list, item.Sign());
        if (!name) {
            const std::string_view keyword = widget_list ? unknown_widget_keyword : unknown_signature_keyword;
            return std::string(keyword) + " (" + std::to_string(item.Sign()) + "; " + std::to_string(item.Tag()) +
                   ")";
        }
        const bool bare = names.DefaultKindOf(widget_list, item.Sign()) == item.Tag() && name[0] != '<' &&
                          !(item.IsContainer() && is_end_line(name));
        if (bare) return name;
        return "<" + std::string(kind_word(item.Tag())) + "> " + name;
    }

    const TextFormNames& names;
    std::string text;
    std::string pending;
    bool started = false;
    int depth = 0;
};

}  // namespace

std::string text_form_text(const TextFormHeader& header, const ClassServer& classes,
                           const sorted_stobjects& form_root, const TextFormNames& names) {
    TextFormWriter writer(names);
    writer.WriteHeader(header);
    writer.WriteClasses(classes, form_root);
    return writer.Finish();
}

}  // namespace loomstore::text_form
