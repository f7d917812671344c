/*
 * Starts the parser platform on behalf of the module's entry points.
 */
#include "xml_platform.h"

#include <cstdio>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

#include "xml_text.h"

namespace loomstore {

bool init_xml_platform() {
    static bool initialised = false;
    if (initialised) return true;
    try {
        xercesc::XMLPlatformUtils::Initialize();
        // Set after Initialize returns, so a start that threw is tried again by the next call.
        initialised = true;
    } catch (const xercesc::XMLException& failure) {
        std::fprintf(stderr, "Error during XML4C2 Initialization.\n  Exception message:%s\n",
                     utf8_text(failure.getMessage()).c_str());
        std::fflush(stderr);
    }
    return initialised;
}

}  // namespace loomstore
