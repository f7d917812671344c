/*
 * Holds the two functions of the XML module that touch the parser: one parses a file into a
 * document, the other makes a document with a bare root element. Both start the platform first and
 * hand the finished document to the caller. Parse errors do not surface as exceptions from the
 * reporter, so the parser's error count is consulted after the parse.
 */
#include "xml_module.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>

#include "xml_parse_error_reporter.h"
#include "xml_platform.h"
#include "xml_text.h"

namespace {

// Far above what a hand-edited base needs, far below what makes a parse slow.
constexpr XMLSize_t entity_expansion_limit = 1000;

void report_parse_failure(const std::string& message) {
    std::fprintf(stderr, "An error occured during parsing\n   Message: %s\n", message.c_str());
    std::fflush(stderr);
}

}  // namespace

xercesc::DOMDocument* loomstore_xml_parse(const char* file_name) {
    using loomstore::utf8_text;
    if (!loomstore::init_xml_platform()) return nullptr;
    std::ifstream in(file_name, std::ios::binary);
    if (!in) {
        // A file that cannot be opened is reported in the same form as a parse failure, with the
        // system's reason.
        report_parse_failure(std::strerror(errno));
        return nullptr;
    }
    // Read by the store itself, so a name never reaches the parser as an address to fetch.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::u16string system_id = loomstore::to_dom_string(file_name);
    // The source refers to the bytes without copying them, so the string has to outlive the parse.
    // The system id is the name that error messages show.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                      system_id.c_str());

    // Reporter and limits are declared before the parser, which keeps plain pointers to them; they
    // are thus destroyed after it.
    loomstore::ParseErrorReporter reporter;
    xercesc::SecurityManager limits;
    limits.setEntityExpansionLimit(entity_expansion_limit);
    xercesc::XercesDOMParser parser;
    parser.setErrorHandler(&reporter);
    parser.setSecurityManager(&limits);
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    parser.setLoadExternalDTD(false);
    // Together with the line above it keeps the parser from opening other files or addresses that
    // a document names.
    parser.setDisableDefaultEntityResolution(true);
    // Entity text goes straight into the tree, so code that walks the children meets no reference
    // nodes.
    parser.setCreateEntityReferenceNodes(false);
    try {
        parser.parse(source);
    } catch (const xercesc::XMLException& failure) {
        report_parse_failure(utf8_text(failure.getMessage()));
        return nullptr;
    } catch (const xercesc::DOMException& failure) {
        report_parse_failure(utf8_text(failure.getMessage()));
        return nullptr;
    } catch (const xercesc::OutOfMemoryException&) {
        // This exception and DOMException do not derive from XMLException, hence a handler for
        // each.
        report_parse_failure("out of memory");
        return nullptr;
    }
    // The reporter just prints, so parse returns normally even for a malformed file; the partial
    // tree goes away with the parser.
    if (parser.getErrorCount() > 0) return nullptr;
    // Takes the document out of the parser, which would otherwise destroy it on return.
    return parser.adoptDocument();
}

xercesc::DOMDocument* loomstore_xml_new_document(const XMLCh* root_name) {
    if (!loomstore::init_xml_platform()) return nullptr;
    xercesc::DOMDocument* document = xercesc::DOMImplementation::getImplementation()->createDocument();
    // createDocument without arguments gives a document with no root, so the root is made and
    // attached here.
    document->appendChild(document->createElement(root_name));
    return document;
}
