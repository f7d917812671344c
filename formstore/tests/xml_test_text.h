#pragma once

#include <functional>
#include <string>

#include "xml_resource_exception.h"
#include "xml_writer.h"

// A node as write_node writes it.
inline std::string written(const xercesc::DOMNode* node) {
    std::string text;
    loomstore::write_node(text, node);
    return text;
}

// The text of the ResourceException the action throws, or "no failure".
inline std::string failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const loomstore::ResourceException& failure) {
        return failure.what();
    }
    return "no failure";
}
