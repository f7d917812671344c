/*
 * Prints the errors the parser meets, with their place in the file, and lets the parse go on to
 * its own end. Neither handler throws, so the caller has to ask the parser whether errors
 * occurred.
 */
#include "xml_parse_error_reporter.h"

#include <cstdio>

#include <xercesc/sax/SAXParseException.hpp>

#include "xml_text.h"

namespace loomstore {

namespace {

void report(const char* what, const xercesc::SAXParseException& failure) {
    // Line and column are widened because the width of the parser's position type depends on the
    // platform.
    std::fprintf(stderr, "%s at file \"%s\", line %llu, column %llu\n   Message: %s\n", what,
                 utf8_text(failure.getSystemId()).c_str(), static_cast<unsigned long long>(failure.getLineNumber()),
                 static_cast<unsigned long long>(failure.getColumnNumber()), utf8_text(failure.getMessage()).c_str());
    std::fflush(stderr);
}

}  // namespace

void ParseErrorReporter::error(const xercesc::SAXParseException& failure) { report("Error", failure); }

void ParseErrorReporter::fatalError(const xercesc::SAXParseException& failure) { report("Fatal Error", failure); }

}  // namespace loomstore
