/*
 * Writes and reads the class and form elements of an XML base. Writing descends from ClassServer
 * through class_forms to IdSign, which finds the form in the form root by its sign and puts its
 * items into the form element already open. ReadXml sets the sign to number from and has to run
 * before ReadFormsXml, which registers each form, hangs it in the form root and then fills it.
 */
#include <algorithm>
#include <string>

#include "class_server.h"
#include "failures.h"
#include "sorted_stobjects.h"
#include "xml_attribute_types.h"
#include "item_nesting.h"
#include "xml_resource_exception.h"
#include "xml_section.h"
#include "xml_stream_writer.h"

namespace loomstore {

void IdSign::WriteXml(XmlStreamWriter& writer, const sorted_stobjects& form_root) const {
    const stobject* item = form_root.ChildBySign(sign);
    // Checked before any attribute goes out; the exception also leaves vlbase::SaveAsXml ahead of
    // its Commit.
    if (!item) throw ResourceException("Form has no item");
    writer.Attribute<StrAttribute>("alias", Alias());
    writer.Attribute<IntAttribute>("formID", id);
    // Puts tag and type on the same form element before the children, so the element must still be
    // open with nothing inside it.
    item->WriteXmlContent(writer);
}

void class_forms::WriteXml(XmlStreamWriter& writer, const sorted_stobjects& form_root) const {
    writer.Attribute<StrAttribute>("name", Name());
    for (int32_t f = FirstForm(); f; f = NextForm(f)) {
        writer.StartElement("form");
        FormAt(f)->WriteXml(writer, form_root);
        writer.EndElement();
    }
}

void ClassServer::WriteXml(XmlStreamWriter& writer, const sorted_stobjects& form_root) const {
    // The forms stand one level below the form root, for which this stands.
    const NestingGuard form_root_level;
    for (int32_t c = FirstClass(); c; c = NextClass(c)) {
        writer.StartElement("class");
        ClassAt(c)->WriteXml(writer, form_root);
        writer.EndElement();
    }
}

void ClassServer::ReadXml(const XmlSection& root) {
    // Forms numbered from a file without forms must still get form signs.
    next_sign = std::max<int32_t>(root.get<IntAttribute>(u"first_form_signature"), FirstFormSign);
}

void ClassServer::ReadFormsXml(const XmlSection& root, sorted_stobjects& form_root, int32_t version, ItemPool* pool) {
    // Counts the form root as WriteXml does, so depth is measured alike in both directions.
    const NestingGuard form_root_level;
    for (const XmlSection& class_element : root.children(u"class")) {
        const auto forms = class_element.children(u"form");
        if (forms.empty()) continue;
        const std::string class_name = class_element.get_attr<StrAttribute>(u"name").value_or("");
        for (const XmlSection& form_element : forms) {
            const int32_t id = form_element.get_attr<IntAttribute>(u"formID");
            const std::string alias = form_element.get_attr<StrAttribute>(u"alias").value_or("");
            // Looked up by name for each form, so two class elements of one name share their
            // numbers: formID 7 in both fails the read, while 7 under two different names is
            // accepted.
            const class_forms* entry = ClassEntry(class_name.c_str());
            if (entry && entry->HasId(id))
                throw mexception(mexception::ReadFailure, id,
                                 "the form " + std::to_string(id) + " of the class \"" + class_name +
                                     "\" stands twice");
            const int32_t sign = AddForm(class_name.c_str(), id, alias.c_str());
            auto* form = new sorted_stobjects;
            // The sign comes from AddForm, not from the element's type attribute, and is set
            // before AddChild because the form root finds its children by sign.
            form->SetSign(sign);
            form_root.AddChild(form);
            try {
                form->ReadXml(form_element, version, pool);
            } catch (const ResourceException& failure) {
                // Says which form failed and keeps the type, which ReadXmlFile turns into a read
                // failure.
                throw ResourceException("the form " + std::to_string(id) + " of the class \"" + class_name +
                                        "\": " + failure.what());
            }
        }
    }
}

}  // namespace loomstore
