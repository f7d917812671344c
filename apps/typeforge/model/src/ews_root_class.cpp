/*
 * Models the project's root class, initially named MAIN, and writes its file from a template.
 */
#include "model/ews_root_class.h"

#include "model/ews_model_server.h"
#include "model/ews_project.h"
#include "model/ews_model_server.h"

#include <memory>

EWS_ROOT_CLASS::EWS_ROOT_CLASS(EWS_PROJECT& prj) : EWS_CLASS_NEW(prj, "MAIN", prj.root_cluster()) {
    set_creator(EWS_MODEL_SERVER::get_new_feature("make", {}, nullptr));
}

bool EWS_ROOT_CLASS::is_valid() const {
    return EWS_MODEL_SERVER::is_identifier(name()) && creator() && !creator()->name().empty() && cluster() && cluster()->is_valid();
}

// Needs a creator, which the constructor supplies as "make"; a class without a path passes an
// empty file path.
void EWS_ROOT_CLASS::generate_class() {
    prj().server().tmpl().write(
        "root_e.qnt", {{"ROOT_NAME", name()}, {"CREATOR", creator()->name()}, {"FILE_NAME", file_name()}},
        path().value_or(""));
}
