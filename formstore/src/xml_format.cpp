/*
 * Saves a base as one VL element and loads it back. Both directions handle the header values first
 * and leave the classes, forms and items to the class server. The project_type value packs two
 * numbers, the project type in the high 16 bits and the format revision in the low 16, and the
 * revision decides which header values the reader looks at.
 */
#include <cerrno>
#include <cstdint>

#include "failures.h"
#include "vlbase.h"
#include "xml_attribute_types.h"
#include "xml_resource_exception.h"
#include "xml_section.h"
#include "xml_stream_writer.h"

namespace loomstore {

namespace {

constexpr int32_t xml_version = 1;
constexpr int32_t written_revision = 30;
constexpr int32_t unnamed_project = 0xCAFE;

}  // namespace

void vlbase::SaveAsXml(const char* name) {
    CheckFormEntries();
    // Positions count from 1, and 0 stands for a base without forms, which ClassServer::ReadXml
    // raises to FirstFormSign.
    const int32_t first_form_sign = form_root.Count() > 0 ? form_root.ItemAt(1)->Sign() : 0;
    CheckFormNumbering(first_form_sign, class_server.FormCount());
    XmlStreamWriter writer(name);
    writer.StartElement("VL");
    writer.Section<IntAttribute>("xml_version", xml_version);
    // Shifted as unsigned because a type such as 0xCAFE would overflow a signed shift: it gives
    // 0xCAFE001E, stored as -889323490, and masking with 0xFFFF on reading yields 30 again.
    writer.Section<IntAttribute>("project_type",
                                 static_cast<int32_t>((static_cast<uint32_t>(project_type) << 16) + written_revision));
    writer.Section<StrAttribute>("project_name", project_type == unnamed_project ? ".\\" : project_name.Text());
    writer.Section<IntAttribute>("custom_data", custom_flags);
    writer.Section<IntAttribute>("first_form_signature", first_form_sign);
    class_server.WriteXml(writer, form_root);
    writer.EndElement();
    writer.Commit();
    // Name and kind change after Commit has returned, so a save that throws leaves both as they
    // were.
    file_name.Assign(name);
    base_kind = XmlBase;
}

void vlbase::ReadXmlFile(const char* name) {
    file_name.Assign(name);
    try {
        const XmlSection root(name, u"VL");
        if (root.empty()) throw ResourceException("the file does not parse as XML, or holds no VL element");
        root.get<IntAttribute>(u"xml_version");
        const int32_t version_word = root.get<IntAttribute>(u"project_type");
        const int32_t revision = version_word & 0xFFFF;
        // Revision 0 leaves has_prefixes untouched and reads no project name; revision 5 clears
        // the flag and 30 sets it.
        if (revision != 0) has_prefixes = revision >= 6;
        const std::string stored = revision != 0 ? root.get<StrAttribute>(u"project_name").value_or("") : "";
        SetHeaderFromVersion(version_word, stored.c_str());
        if (revision > 1) custom_flags = root.get<IntAttribute>(u"custom_data");
        // Sets next_sign, from which ReadFormsXml has its forms numbered, so these two calls
        // cannot change places.
        class_server.ReadXml(root);
        class_server.ReadFormsXml(root, form_root, resource_version, &pool);
    } catch (const ResourceException& failure) {
        throw mexception(mexception::ReadFailure, errno, failure.what());
    } catch (mexception& failure) {
        // Failures from deeper down keep their text but get the same kind and code as those of the
        // XML layer.
        throw mexception(mexception::ReadFailure, errno, failure.Describe());
    }
}

}  // namespace loomstore
