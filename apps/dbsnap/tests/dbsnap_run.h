#pragma once

#include <string>

#include "testing/program_run.h"
#include "testing/tree_paths.h"

// dbsnap run in `folder` under the script, whose "T/" stands for the folder. The search goes on
// after each replacement, since the folder's own name may hold "T/".
inline ScriptedRun run_dbsnap(const std::string& folder, std::string script) {
    for (std::size_t at = 0; (at = script.find("T/", at)) != std::string::npos; at += folder.size())
        script.replace(at, 2, folder);
    return run_scripted(folder, "'" + qn::testing::build_path(DBSNAP) + "'", script);
}
