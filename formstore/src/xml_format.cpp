#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "failures.h"
#include "vlbase.h"
#include "xml_attribute_types.h"
#include "xml_classes.h"
#include "xml_resource_exception.h"
#include "xml_section.h"
#include "xml_writer.h"

namespace loomstore {

namespace {

constexpr int32_t xml_version = 1;
constexpr int32_t written_revision = 30;
constexpr int32_t unnamed_project = 0xCAFE;

}  // namespace

void vlbase::SaveAsXml(const char* name) {
    XmlSection root = XmlSection::new_document(u"VL");
    root.add_section<IntAttribute>(xml_version, u"xml_version");
    root.add_section<IntAttribute>(static_cast<int32_t>((static_cast<uint32_t>(project_type) << 16) + written_revision),
                                   u"project_type");
    root.add_section<StrAttribute>(project_type == unnamed_project ? ".\\" : project_name.Text(), u"project_name");
    root.add_section<IntAttribute>(custom_flags, u"custom_data");
    root.add_section<IntAttribute>(form_root.Count() > 0 ? form_root.ItemAt(1)->Sign() : 0, u"first_form_signature");
    write_xml_classes(class_server, form_root, root);
    indent_tree(root.node(), 0);
    save_to_file(root.node()->getOwnerDocument(), name);
    file_name.Assign(name);
    base_kind = XmlBase;
}

void vlbase::ReadXmlFile(const char* name) {
    file_name.Assign(name);
    try {
        const XmlSection root(name, u"VL");
        if (root.empty()) throw ResourceException("No form base in the file");
        root.get<IntAttribute>(u"xml_version");
        const int32_t version_word = root.get<IntAttribute>(u"project_type");
        const int32_t revision = version_word & 0xFFFF;
        if (revision != 0) has_prefixes = revision >= 6;
        const std::string stored = revision != 0 ? root.get<StrAttribute>(u"project_name").value_or("") : "";
        SetHeaderFromVersion(version_word, stored.c_str());
        if (revision > 1) custom_flags = root.get<IntAttribute>(u"custom_data");
        // Forms numbered from a file without forms must still get form signs.
        class_server.SetNextSign(std::max<int32_t>(root.get<IntAttribute>(u"first_form_signature"), FirstFormSign));
        read_xml_forms(class_server, form_root, root, resource_version);
    } catch (...) {
        throw mexception(mexception::ReadFailure, errno);
    }
}

}  // namespace loomstore
