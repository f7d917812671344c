#include "model/com_environment_server.h"

#include "environment/qn_environment.h"
#include "files/file_system.h"

const std::optional<std::string>& COM_ENVIRONMENT_SERVER::qn_bin() {
    if (!qn_bin_) qn_bin_ = QN_ENVIRONMENT().env_item("QN_BIN");
    return *qn_bin_;
}

const std::optional<std::string>& COM_ENVIRONMENT_SERVER::qn_lib() {
    if (!qn_lib_) qn_lib_ = QN_ENVIRONMENT().env_item("QN_LIB");
    return *qn_lib_;
}

const std::optional<std::string>& COM_ENVIRONMENT_SERVER::qn() {
    if (!qn_) {
        const auto& bin = qn_bin();
        qn_ = bin ? std::optional(files::FileSystem::instance().concat(*bin, "..")) : std::nullopt;
    }
    return *qn_;
}
