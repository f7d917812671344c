#pragma once

#include <memory>

#include "loomstore.h"

// A base the test holds; it is closed when the test lets go of it.
struct BaseCloser {
    void operator()(vlf_form_base* base) const { vlf_close_base(base); }
};
using OwnedBase = std::unique_ptr<vlf_form_base, BaseCloser>;
