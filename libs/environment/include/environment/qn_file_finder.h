#pragma once

#include "environment/file_finder.h"
#include "environment/qn_environment.h"

#include <optional>
#include <string>

// Finds the environment's files along ".", QN_Data, QN_Bin and the program's folder. The lists
// are read from the settings on first use and kept, so later changes of the settings are not
// seen here.
class QN_FILE_FINDER : public FILE_FINDER {
public:
    // The process environment and the running program's folder.
    QN_FILE_FINDER();
    QN_FILE_FINDER(QN_ENVIRONMENT env, std::string program_path);

    std::optional<std::string> existing_file(const std::string& name);
    std::optional<std::string> writable_file(const std::string& name);

    // ".", QN_Data, QN_Bin, the program's folder.
    const std::optional<SearchPaths>& qn_existing_search_paths();
    // QN_Data, QN_Bin, the program's folder.
    const std::optional<SearchPaths>& qn_writable_search_paths();

    const QN_ENVIRONMENT& env() const;

private:
    QN_ENVIRONMENT env_;
    std::optional<SearchPaths> existing_paths_;
    std::optional<SearchPaths> writable_paths_;
};
