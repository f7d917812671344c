/*
 * Turns a base into the lines of a text form: header settings, then class blocks that hold form
 * blocks that hold items. The calls run Open, WriteHeader, WriteClasses, Close, since the middle
 * two add to one growing text and Close hands it to the file that Open prepared. WriteItemsOf
 * calls an item's WriteText, which calls back into Line, Title and WriteChildren, so containers
 * recurse through the writer. These calls share the current depth and the widget list flag.
 */
#include "CWriterTextFormFile.h"

#include <cmath>
#include <string>

#include "class_server.h"
#include "failures.h"
#include "item_nesting.h"
#include "files/text_lines.h"
#include "simple_stobjects.h"
#include "sorted_stobjects.h"
#include "text_names.h"
#include "text_syntax.h"
#include "text_values.h"

namespace loomstore {

using namespace text_form;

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

// A null text comes out as an empty pair of quotes, just as an empty one does.
std::string quoted(const char* text) {
    std::string line = "\"";
    if (text) line += holdable(text);
    return line + "\"";
}

}  // namespace

void CWriterTextFormFile::Open(const char* file_name) { file.emplace(file_name); }

void CWriterTextFormFile::WriteHeader(const TextFormHeader& header) {
    // The project type fills the upper 16 bits and the revision the lower: type 2 gives 2 * 65536
    // + 30 = 131102. The shift is done unsigned because a type such as 0xCAFE would overflow a
    // signed 32-bit value.
    const auto version_word =
        static_cast<int32_t>((static_cast<uint32_t>(header.project_type) << 16) + written_revision);
    Line("\"" + std::string(header_text) + "\"");
    Setting(version_keyword, std::to_string(text_form_version));
    Setting(project_type_keyword, std::to_string(version_word));
    // For the hidden type a fixed text stands in for the name, so the real one is neither written
    // nor checked for line ends.
    Setting(project_name_keyword, header.project_type == hidden_name_project ? "\".\\\"" : quoted(header.project_name));
    Setting(custom_data_keyword, std::to_string(header.custom_flags));
    Setting(first_form_keyword, std::to_string(header.first_form_sign));
}

void CWriterTextFormFile::WriteClasses(const ClassServer& classes, const sorted_stobjects& form_root) {
    // The forms stand one level below the form root, for which this stands.
    const NestingGuard form_root_level;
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
            // A form whose sign has no child in the form root still gets its block, with the alias
            // alone.
            const stobject* items = form_root.ChildBySign(form->Sign());
            // A form is no widget list, whatever its sign.
            if (items && items->IsContainer()) WriteItemsOf(static_cast<const compound_stobject&>(*items), false);
            --depth;
            Line(std::string(end_keyword) + " -- " + id);
        }
        --depth;
        Line(std::string(end_keyword) + " -- " + std::string(name));
    }
}

void CWriterTextFormFile::Close() {
    text += pending;
    file->write(text.data(), text.size());
    file->commit();
}

// A line is held back until the next one starts, which is how the last stays without a line end;
// Close adds it as it is. At depth 2 the new line starts with 2 * 3 = 6 spaces.
void CWriterTextFormFile::Line(const std::string& content) {
    if (started) files::append_crlf_line(text, pending);
    started = true;
    pending.assign(static_cast<std::size_t>(depth) * indent_width, ' ');
    pending += content;
}

void CWriterTextFormFile::Setting(std::string_view keyword, const std::string& value) {
    Line(std::string(keyword) + " = " + value);
}

void CWriterTextFormFile::WriteChildren(const compound_stobject& container) {
    WriteItemsOf(container, container.Sign() == widget_list_sign);
}

void CWriterTextFormFile::WriteItemsOf(const compound_stobject& container, bool of_widget_list) {
    const NestingGuard guard;
    // Lists nest, so the flag is kept and put back: the items after an inner widget list must
    // again be named as their own container asks.
    const bool outer_list = widget_list;
    widget_list = of_widget_list;
    for (int32_t position = container.FirstPosition(); position; position = container.NextPosition(position))
        container.ItemAt(position)->WriteText(*this);
    widget_list = outer_list;
}

// The bare name only where it reads back as this item: its kind is the name's default and
// the line cannot pass for a kind word or an end line.
std::string CWriterTextFormFile::Title(const stobject& item) const {
    const char* name = names.NameOf(widget_list, item.Sign());
    // A sign without a name is written as numbers, sign first and then kind: sign 700 of kind 3
    // gives "(700; 3)" behind the keyword.
    if (!name) {
        const std::string_view keyword = widget_list ? unknown_widget_keyword : unknown_signature_keyword;
        return std::string(keyword) + " (" + std::to_string(item.Sign()) + "; " + std::to_string(item.Tag()) + ")";
    }
    const bool bare = names.DefaultKindOf(widget_list, item.Sign()) == item.Tag() && name[0] != '<' &&
                      !(item.IsContainer() && is_end_line(name));
    if (bare) return name;
    return "<" + std::string(kind_word(item.Tag())) + "> " + name;
}

// The item lines of the text form: a container's title, its children one level deeper and its
// end line; a value item's title with " = " and its value.

void compound_stobject::WriteText(CWriterTextFormFile& writer) const {
    // The title is written before WriteChildren changes the widget list flag, so it is named by
    // the list that holds the container. Outdent comes before the end line so that both stand at
    // one depth.
    writer.Line(writer.Title(*this));
    writer.Indent();
    writer.WriteChildren(*this);
    writer.Outdent();
    writer.Line(std::string(end_keyword));
}

void integer_stobject::WriteText(CWriterTextFormFile& writer) const { writer.ValueLine(*this, std::to_string(value)); }

void string_stobject::WriteText(CWriterTextFormFile& writer) const { writer.ValueLine(*this, quoted(Value())); }

void boolean_stobject::WriteText(CWriterTextFormFile& writer) const {
    writer.ValueLine(*this, value ? "True" : "False");
}

void character_stobject::WriteText(CWriterTextFormFile& writer) const {
    if (breaks_line(value)) throw unwritable("a character item is a line end");
    writer.ValueLine(*this, std::string("'") + value + "'");
}

void double_stobject::WriteText(CWriterTextFormFile& writer) const {
    if (!std::isfinite(value)) throw unwritable("a double item is no finite number");
    writer.ValueLine(*this, double_text(value));
}

}  // namespace loomstore
