#pragma once

#include "model/ews_class_new.h"

// The root class of a program or library: MAIN with the creation procedure make, filed in the
// project's own cluster.
class EWS_ROOT_CLASS : public EWS_CLASS_NEW {
public:
    explicit EWS_ROOT_CLASS(EWS_PROJECT& prj);

    bool is_valid() const override;

protected:
    void generate_class() override;
};
