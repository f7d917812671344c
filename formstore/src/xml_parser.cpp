/*
 * Forwards parsing and document making to a module that is loaded at the first call. A failed load
 * becomes a ResourceException; a failed parse passes through as null.
 */
#include "xml_parser.h"

#include <dlfcn.h>

#include <string>

#include "xml_module.h"
#include "xml_resource_exception.h"

namespace loomstore {

namespace {

// Found beside the store through its $ORIGIN search path.
constexpr const char* module_file = "libloomstore_xml.so.1";

struct XmlModule {
    loomstore_xml_parse_function* parse = nullptr;
    loomstore_xml_new_document_function* new_document = nullptr;
};

void* entry_point(void* module, const char* name) {
    void* found = dlsym(module, name);
    if (!found) throw ResourceException(std::string("cannot load ") + module_file + ": " + dlerror());
    return found;
}

// Loaded on first use and kept for the life of the process.
const XmlModule& xml_module() {
    // If the load throws, the static stays uninitialised and the next call tries again.
    static const XmlModule loaded = [] {
        // Binding at once makes unresolved symbols fail here rather than in the middle of a parse,
        // and the module's symbols stay out of the global scope.
        void* module = dlopen(module_file, RTLD_NOW | RTLD_LOCAL);
        if (!module) throw ResourceException(std::string("cannot load ") + module_file + ": " + dlerror());
        return XmlModule{reinterpret_cast<loomstore_xml_parse_function*>(entry_point(module, "loomstore_xml_parse")),
                         reinterpret_cast<loomstore_xml_new_document_function*>(
                             entry_point(module, "loomstore_xml_new_document"))};
    }();
    return loaded;
}

}  // namespace

xercesc::DOMDocument* parse_xml_file(const char* file_name) { return xml_module().parse(file_name); }

xercesc::DOMDocument* new_xml_document(const XMLCh* root_name) {
    xercesc::DOMDocument* document = xml_module().new_document(root_name);
    // Unlike a failed parse, a null document here becomes an exception, so callers need no check.
    if (!document) throw ResourceException("XML platform is not initialised");
    return document;
}

}  // namespace loomstore
