#include "explorer_session.h"

#include "dump.h"
#include "host_classes.h"

#include "messages/project_output.h"
#include "odbc/database.h"
#include "queries/query.h"
#include "tarn_testing/odbc_sandbox.h"

#include <filesystem>

ExplorerSession::ExplorerSession()
    : output_(std::make_unique<PROJECT_OUTPUT>(std::nullopt, PROJECT_OUTPUT::screen_only)) {
    register_host_classes();
    std::filesystem::remove(path("t.db"));
    dump_ = std::make_unique<DUMP>(*output_);
}

ExplorerSession::~ExplorerSession() = default;

void ExplorerSession::execute(const std::vector<std::string>& statements) const {
    DATABASE db;
    db.connect("t", "", "");
    for (const std::string& sql : statements) {
        QUERY query;
        query.send(db, sql);
    }
}

std::string ExplorerSession::path(const std::string& name) const {
    return OdbcSandboxEnvironment::sandbox().folder.path(name);
}

void ExplorerSession::run() { dump_->make(); }

jobject ExplorerSession::handle() { return corerun::handle_of(*dump_); }
