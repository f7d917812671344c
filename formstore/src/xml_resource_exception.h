#pragma once

#include <stdexcept>

namespace loomstore {

// A failure of the XML layer, carrying its text; readers turn it into their own failure.
class ResourceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace loomstore
