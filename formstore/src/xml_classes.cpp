#include "xml_classes.h"

#include <string>

#include "class_server.h"
#include "failures.h"
#include "sorted_stobjects.h"
#include "xml_attribute_types.h"
#include "xml_items.h"
#include "xml_resource_exception.h"
#include "xml_section.h"
#include "xml_stream_writer.h"

namespace loomstore {

void write_xml_classes(const ClassServer& classes, const sorted_stobjects& form_root, XmlStreamWriter& writer) {
    for (int32_t c = classes.FirstClass(); c; c = classes.NextClass(c)) {
        const class_forms* entry = classes.ClassAt(c);
        writer.StartElement("class");
        writer.Attribute<StrAttribute>("name", entry->Name());
        for (int32_t f = entry->FirstForm(); f; f = entry->NextForm(f)) {
            const IdSign* form = entry->FormAt(f);
            const stobject* item = form_root.ChildBySign(form->Sign());
            if (!item) throw ResourceException("Form has no item");
            writer.StartElement("form");
            writer.Attribute<StrAttribute>("alias", form->Alias());
            writer.Attribute<IntAttribute>("formID", form->Id());
            write_xml_item_content(*item, writer, 1);
            writer.EndElement();
        }
        writer.EndElement();
    }
}

void read_xml_forms(ClassServer& classes, sorted_stobjects& form_root, const XmlSection& root, int32_t version,
                    ItemPool* pool) {
    for (const XmlSection& class_element : root.children(u"class")) {
        const auto forms = class_element.children(u"form");
        if (forms.empty()) continue;
        const std::string class_name = class_element.get_attr<StrAttribute>(u"name").value_or("");
        for (const XmlSection& form_element : forms) {
            const int32_t id = form_element.get_attr<IntAttribute>(u"formID");
            const std::string alias = form_element.get_attr<StrAttribute>(u"alias").value_or("");
            const class_forms* entry = classes.ClassEntry(class_name.c_str());
            if (entry && entry->HasId(id))
                throw mexception(mexception::ReadFailure, id,
                                 "the form " + std::to_string(id) + " of the class \"" + class_name +
                                     "\" stands twice");
            const int32_t sign = classes.AddForm(class_name.c_str(), id, alias.c_str());
            auto* form = new sorted_stobjects;
            form->SetSign(sign);
            form_root.AddChild(form);
            try {
                read_xml_children(*form, form_element, version, pool);
            } catch (const ResourceException& failure) {
                throw ResourceException("the form " + std::to_string(id) + " of the class \"" + class_name +
                                        "\": " + failure.what());
            }
        }
    }
}

}  // namespace loomstore
