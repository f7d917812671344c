#pragma once

#include <corerun/object.hpp>

#include <memory>
#include <string>

// A class or type of the model. Order and equality go by the upper-cased name, so names that
// differ only in case are the same class.
class EWS_TYPE_BASE : public corerun::Object {
public:
    virtual ~EWS_TYPE_BASE() = default;

    virtual std::string name() const = 0;
    virtual bool is_valid() const = 0;
    // Writes what the type needs in the project: a class of the wizard its file, and what
    // depends on it; a class of a library or a COM type writes nothing.
    virtual void generate() = 0;

    std::string comparable_name() const;

    friend bool operator==(const EWS_TYPE_BASE& a, const EWS_TYPE_BASE& b);
    friend bool operator<(const EWS_TYPE_BASE& a, const EWS_TYPE_BASE& b);
};

using TypeRef = std::shared_ptr<EWS_TYPE_BASE>;
