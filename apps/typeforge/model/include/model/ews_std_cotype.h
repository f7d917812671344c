#pragma once

#include "model/ews_cotype_base.h"

#include <string>

// A standard COM type, named by the class of the COM binding or kernel library that holds it.
class EWS_STD_COTYPE : public EWS_COTYPE_BASE {
public:
    explicit EWS_STD_COTYPE(int vt);
    static EWS_STD_COTYPE make_hresult();

    int vt() const override;
    // "<<NULL>>" for a code without a class.
    std::string name() const override;

private:
    int vt_;
};
