#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

namespace loomstore {

// Prints the parser's errors and fatal errors with file, line and column on stderr; whether
// the parse failed is the parser's error count, not the reporter's business.
class ParseErrorReporter : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& failure) override;
    void fatalError(const xercesc::SAXParseException& failure) override;
    void resetErrors() override {}
};

}  // namespace loomstore
