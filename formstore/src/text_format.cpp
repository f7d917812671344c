#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "CReaderTextFormFile.h"
#include "CWriterTextFormFile.h"
#include "assertion.h"
#include "failures.h"
#include "vlbase.h"

namespace loomstore {

namespace {

// Everything that could refuse the forms is checked before the base changes at all.
void check_forms_fit(vlbase& base, const text_form::TextFormContents& contents) {
    const int32_t next_sign = base.Classes().NextSign();
    if (contents.forms.size() > static_cast<std::size_t>(INT32_MAX - next_sign))
        throw mexception(mexception::ReadFailure, -1, "no form signs are left for the forms");
    std::set<std::pair<std::string, int32_t>> ids;
    int32_t sign = next_sign;
    for (const text_form::TextForm& form : contents.forms) {
        const class_forms* entry = base.Classes().ClassEntry(form.class_name.c_str());
        const auto refused = [&](const char* why) {
            return mexception(mexception::ReadFailure, -1,
                              "the form " + std::to_string(form.id) + " of the class \"" + form.class_name + "\" " +
                                  why);
        };
        if (!ids.emplace(form.class_name, form.id).second) throw refused("stands twice");
        if (entry && entry->HasId(form.id)) throw refused("is already in the base");
        if (base.FormRoot().HasChild(sign++)) throw refused("would take the sign of a form already in the base");
    }
}

// The forms get the base's next signs; the anchors and references they hold join its lists.
void add_forms(vlbase& base, text_form::TextFormContents& contents) {
    check_forms_fit(base, contents);
    for (text_form::TextForm& form : contents.forms) {
        sorted_stobjects* items = form.items.release();
        items->SetSign(base.Classes().AddForm(form.class_name.c_str(), form.id, form.alias.c_str()));
        base.FormRoot().AddChild(items);
    }
    for (stobject* item : contents.shared_items)
        (item->Sign() == SignAnchor ? base.anchors : base.references).Add(item);
}

}  // namespace

void vlbase::ReadTextFile(const char* name) {
    file_name.Assign(name);
    CReaderTextFormFile reader(&pool);
    reader.Open(name);
    text_form::TextFormContents contents = reader.Read();

    const int32_t revision = contents.version_word & 0xFFFF;
    has_prefixes = revision >= 6;
    SetHeaderFromVersion(contents.version_word, contents.project_name ? contents.project_name->c_str() : nullptr);
    if (revision != 0) custom_flags = contents.custom_flags;
    // Form signs stay above those of prototypes whatever the file says.
    if (contents.first_form_sign) class_server.SetNextSign(std::max(*contents.first_form_sign, int32_t{FirstFormSign}));
    add_forms(*this, contents);
}

void vlbase::SaveAsText(const char* name) {
    VL_ASSERT(name, "file_name", "loomstore");
    CheckFormEntries();
    // The file holds the forms of the form entries; one that holds none says so by its first
    // form sign 0, which the reader takes as a file that was not cut short.
    const int32_t forms = class_server.FormCount();
    const int32_t first_form_sign = forms > 0 ? form_root.ItemAt(1)->Sign() : 0;
    CheckFormNumbering(first_form_sign, forms);
    CWriterTextFormFile writer;
    writer.Open(name);
    writer.WriteHeader({project_type, project_name.Text(), custom_flags, first_form_sign});
    writer.WriteClasses(class_server, form_root);
    writer.Close();
    file_name.Assign(name);
    base_kind = TextBase;
}

void vlbase::AppendFromText(const char* name) {
    VL_ASSERT(name, "file_name", "loomstore");
    CReaderTextFormFile reader(&pool);
    reader.Open(name);
    text_form::TextFormContents contents = reader.Read();
    add_forms(*this, contents);
    resource_version = contents.version_word;
}

}  // namespace loomstore
