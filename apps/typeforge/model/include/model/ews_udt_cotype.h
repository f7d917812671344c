#pragma once

#include "model/ews_cotype_base.h"

#include <string>

// A user-defined COM type, named by the user.
class EWS_UDT_COTYPE : public EWS_COTYPE_BASE {
public:
    explicit EWS_UDT_COTYPE(std::string name);
    static EWS_UDT_COTYPE make_empty();

    int vt() const override;
    std::string name() const override;
    void set_name(std::string name);

private:
    std::string name_;
};
