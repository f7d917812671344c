#pragma once

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A repository folder for one test, named by QNHOST_REPOSITORY, with qnhost's log beside it.
// The service reads a folder again whenever another is named, so each test starts afresh.
class RepositoryFolder {
public:
    RepositoryFolder() {
        std::filesystem::create_directory(folder_.path("repository"));
        environment_.unset_prefixed("QNHOST_");
        environment_.set("QNHOST_REPOSITORY", path().c_str());
        environment_.set("QNHOST_LOG", folder_.path("qn.log").c_str());
    }

    std::string path() const { return folder_.path("repository"); }
    void write(const std::string& name, const std::string& text) const { folder_.write("repository/" + name, text); }
    void set(const std::string& name, const char* value) { environment_.set(name, value); }

    // The lines qnhost logged so far.
    std::vector<std::string> log() const {
        std::vector<std::string> lines;
        std::ifstream file(folder_.path("qn.log"));
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

private:
    TempFolder folder_;
    ScopedEnvironment environment_;
};
