#pragma once

#include "model/ews_type_base.h"

#include <string>

// A type written as a class name.
class EWS_TYPE_NEW : public EWS_TYPE_BASE {
public:
    explicit EWS_TYPE_NEW(std::string name);

    std::string name() const override;
    bool is_valid() const override;
    // The named class belongs to a library: nothing to write.
    void generate() override;
    void set_name(std::string name);

private:
    std::string name_;
};
