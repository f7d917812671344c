/*
 * Reads a text form base from its lines into one TextFormContents: the header, then the classes,
 * their forms and the item tree of each form. Open must come before Read, which moves the contents
 * out and so serves once. A tree is read by recursion between reader and items: ReadItems parses a
 * title, makes the item and calls its ReadText, which takes a value through ValueRest or, for a
 * container, calls ReadItems again. The current title, opened_at and opened_what are shared by all
 * levels, so each level uses or saves them before going deeper.
 */
#include "CReaderTextFormFile.h"

#include <string_view>

#include "item_nesting.h"
#include "known_objects.h"
#include "simple_stobjects.h"
#include "text_line_source.h"
#include "text_names.h"
#include "text_syntax.h"
#include "text_values.h"

namespace loomstore {

using namespace text_form;

namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A value line holds more than " = " after its title; the writer never writes less, so less is
// a line cut short.
bool holds_value(std::string_view rest) {
    // The rest " = 5" comes down to "5" and holds a value; " = " comes down to nothing. The equals
    // sign itself is not demanded.
    rest = skip_blanks(rest);
    if (rest.starts_with('=')) rest = skip_blanks(rest.substr(1));
    return !rest.empty();
}

}  // namespace

void CReaderTextFormFile::Open(const char* file_name) { lines.emplace(file_name); }

TextFormContents CReaderTextFormFile::Read() {
    ReadHeader();
    ReadClasses();
    return std::move(contents);
}

std::string CReaderTextFormFile::Required(std::string_view keyword) {
    SearchResult found = lines->Search(keyword);
    if (found.end != SearchEnd::Found) Fail("no " + quoted(keyword) + " line up to here");
    return std::move(found.rest);
}

int32_t CReaderTextFormFile::Number(std::string_view text, std::string_view what) const {
    const std::optional<int32_t> value = read_number(text).value;
    if (!value) Fail(std::string(what) + " is a number beyond 32 bits");
    return *value;
}

// A header value or form id without digits is a line cut short: the writer writes them all.
int32_t CReaderTextFormFile::WholeNumber(std::string_view text, std::string_view what) const {
    if (text.find_first_of("0123456789") == std::string_view::npos) Fail(std::string(what) + " has no number");
    return Number(text, what);
}

std::string CReaderTextFormFile::Quoted(std::string_view text, std::string_view what) const {
    std::optional<std::string> quoted_text = read_quoted(text);
    if (!quoted_text) Fail(std::string(what) + " is not in double quotes");
    return *quoted_text;
}

void CReaderTextFormFile::ReadHeader() {
    // Checked for being a 32-bit number and then dropped; the version word that is kept comes from
    // the next line.
    WholeNumber(Required(version_keyword), quoted(version_keyword));
    contents.version_word = WholeNumber(Required(project_type_keyword), quoted(project_type_keyword));
    // The low 16 bits of the version word decide which lines must follow: 0x00030002 gives
    // revision 2, so the project name and the custom flags are both required, while revision 1
    // requires the name alone.
    const int32_t revision = contents.version_word & 0xFFFF;
    if (revision > 0) contents.project_name = Quoted(Required(project_name_keyword), quoted(project_name_keyword));
    if (revision > 1) contents.custom_flags = WholeNumber(Required(custom_data_keyword), quoted(custom_data_keyword));
    // This line is optional. Without it first_form_sign stays empty, which ReadClasses takes as
    // -1, so a file without forms then fails; only a 0 here lets such a file pass.
    if (const std::optional<std::string> rest = lines->TakeIf(first_form_keyword))
        contents.first_form_sign = WholeNumber(*rest, quoted(first_form_keyword));
}

// A class and a form close with their end lines; a file that ends before them was cut.
void CReaderTextFormFile::ReadClasses() {
    for (SearchResult found = lines->Search(class_keyword); found.end == SearchEnd::Found;
         found = lines->Search(class_keyword)) {
        // Kept now, because reading the forms moves the line number on before a missing end line
        // shows.
        const int32_t class_line = lines->LineNumber();
        const std::string class_name = Quoted(found.rest, "the class name");
        SearchResult form = lines->Search(form_keyword);
        for (; form.end == SearchEnd::Found; form = lines->Search(form_keyword)) ReadForm(class_name, form.rest);
        if (form.end == SearchEnd::EndOfFile)
            TextLineSource::FailAt(class_line, "the class " + quoted(class_name) + " has no end line");
    }
    // The writer writes "First Form Id = 0" for a base without forms; anything else
    // without a form is a file cut after its header.
    if (contents.forms.empty() && contents.first_form_sign.value_or(-1) != 0)
        Fail("the file holds no form, yet no \"First Form Id = 0\" line says it has none");
}

void CReaderTextFormFile::ReadForm(const std::string& class_name, std::string_view form_rest) {
    // Taken before the alias is searched for, so that a missing end line is reported at the form's
    // own line.
    opened_at = lines->LineNumber();
    TextForm form{class_name, WholeNumber(form_rest, "the form id"), {}, std::make_unique<sorted_stobjects>()};
    form.alias = Quoted(Required(alias_keyword), "the alias");
    opened_what = "the form " + std::to_string(form.id) + " of the class " + quoted(class_name);
    form.items->ReadText(*this, contents.version_word);
    contents.forms.push_back(std::move(form));
}

void CReaderTextFormFile::ReadItems(compound_stobject& container, int32_t version) {
    // Nested containers overwrite both members, so this level keeps its own copies for the failure
    // after the loop.
    const int32_t container_line = opened_at;
    const std::string what = std::move(opened_what);
    const bool widget_list = container.Sign() == widget_list_sign;
    // The form's own list counts as level 1. The depth comes down only at an end line, as the
    // other ways out are failures that end the reading.
    if (++depth > max_item_nesting) Fail("items nest deeper than " + std::to_string(max_item_nesting) + " levels");
    while (const TextLine* taken = lines->Take()) {
        // A copy, because the views in title point into it and must hold while the item reads its
        // value.
        const TextLine line = *taken;
        if (is_end_line(line.text)) {
            --depth;
            return;
        }
        title = ParseTitle(line.text, widget_list);
        // A title may give its kind as a bare number, so the kind is checked before MakeItem gets
        // it.
        if (!IsKnownKind(title.kind)) Fail("the kind " + std::to_string(title.kind) + " is unknown");
        if (container.Tag() == KindSorted && container.HasChild(title.sign))
            Fail("the sign " + std::to_string(title.sign) + " stands twice in one sorted container");
        std::unique_ptr<stobject> item(MakeItem(title.kind, title.sign, pool));
        if (item->IsContainer()) {
            opened_at = lines->LineNumber();
            opened_what = "the item " + quoted(title.text);
        }
        item->ReadText(*this, version);
        // Up to here a throw from ReadText destroys the half-read item. An item is added only
        // after its own children are read, so a nested anchor or reference comes into shared_items
        // ahead of one that contains it.
        stobject* added = item.release();
        container.AddChild(added);
        if (added->Sign() == SignAnchor || added->Sign() == SignReference) contents.shared_items.push_back(added);
    }
    TextLineSource::FailAt(container_line, what + " has no end line");
}

CReaderTextFormFile::Title CReaderTextFormFile::ParseTitle(std::string_view text, bool widget_list) const {
    const std::string_view line = text;
    for (const std::string_view keyword : {unknown_signature_keyword, unknown_widget_keyword}) {
        if (!text.starts_with(keyword)) continue;
        const std::string_view after_keyword = text.substr(keyword.size());
        const NumberField sign = read_number(after_keyword);
        const std::string_view after_sign = after_keyword.substr(sign.end);
        const NumberField kind = read_number(after_sign);
        if (!sign.value || !kind.value) Fail("a number of the title is beyond 32 bits");
        // Since after_sign runs to the end of the line, its start is the line's length less its
        // own: in a line of 30 characters with 12 in after_sign and the kind ending at 5, the
        // title is the first 23.
        const std::size_t title_end = line.size() - after_sign.size() + kind.end;
        return Title{*kind.value, *sign.value, line.substr(0, title_end), after_sign.substr(kind.end)};
    }
    // A line "<word> Name = 5" gives the kind of that word, the name "Name" and the rest " = 5".
    // Without a closing bracket the text is left whole and the '<' counts as part of the name.
    int32_t kind = 0;
    if (text.starts_with('<')) {
        const std::size_t close = text.find('>');
        if (close != std::string_view::npos) {
            kind = kind_of_word(text.substr(1, close - 1));
            text = skip_blanks(text.substr(close + 1));
        }
    }
    std::size_t name_end = 0;
    while (name_end < text.size() && !is_blank(text[name_end])) ++name_end;
    const std::string_view name = text.substr(0, name_end);
    // A name the names do not hold would drop the item and all below it.
    const std::optional<int32_t> sign = names.SignOf(widget_list, std::string(name));
    if (!sign) Fail(names.WhyUnknown(widget_list, name));
    // The kind is still 0 when no bracketed word gave one, and then the sign decides it.
    if (kind == 0) kind = names.DefaultKindOf(widget_list, *sign);
    return Title{kind, *sign, name, text.substr(name_end)};
}

// The check skips the equals sign only for itself; the value readers get the rest with the sign
// still in it.
std::string_view CReaderTextFormFile::ValueRest() const {
    if (!holds_value(title.rest)) Fail("the item " + quoted(title.text) + " has no value");
    return title.rest;
}

// The item lines of the text form: a container reads its children up to its end line, a value
// item its value from the rest of its line.

void compound_stobject::ReadText(CReaderTextFormFile& reader, int32_t version) { reader.ReadItems(*this, version); }

void integer_stobject::ReadText(CReaderTextFormFile& reader, int32_t version) {
    SetValueRead(reader.Number(reader.ValueRest(), "the value"), version);
}

void string_stobject::ReadText(CReaderTextFormFile& reader, int32_t) {
    // A value that is not in double quotes is no failure here: the item keeps what it was made
    // with. A missing value still fails in ValueRest.
    if (const std::optional<std::string> text = read_quoted(reader.ValueRest())) SetValue(text->c_str(), reader.Pool());
}

void boolean_stobject::ReadText(CReaderTextFormFile& reader, int32_t) { value = read_truth(reader.ValueRest()) ? 1 : 0; }

void character_stobject::ReadText(CReaderTextFormFile& reader, int32_t) { value = read_character(reader.ValueRest()); }

void double_stobject::ReadText(CReaderTextFormFile& reader, int32_t) {
    const std::optional<double> read = read_double(reader.ValueRest());
    if (!read) reader.Fail("the value is out of the range of a double");
    value = *read;
}

}  // namespace loomstore
