/*
 * Builds the temporary environment that the generator tests run in. The constructor points the
 * environment variables at two temporary folders, creates the folder layout, copies in the shipped
 * files and writes one fixture template per catalogue entry. Tests can then replace single
 * templates with write_template() and locate files through path() and templ_dir().
 */
#pragma once

#include "template_catalogue.h"

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

// A temporary environment tree: QN_BIN and QN_LIB point into it, the registry is empty, and its
// templates print every variable they get, so expansions can be checked byte for byte whatever
// the shipped templates say. The shipped message file and interface list are copied in.
class TypeforgeTree {
public:
    static constexpr const char* com_folder = "bin/template/platform/win32/com";

    TypeforgeTree() {
        environment.set("WIN32_REGISTRY_DIR", registry.path("").c_str());
        environment.set("QN_DATA", nullptr);
        environment.set("QN_BIN", tree.path("bin").c_str());
        environment.set("QN_LIB", tree.path("lib").c_str());
        std::filesystem::create_directories(tree.path(com_folder));
        std::filesystem::create_directories(tree.path("lib/platform/win32/com/xlnk"));
        tree.write("bin/typeforge.qnm", shipped(qn::testing::build_path(STAGED_QUILLON) + "/bin/typeforge.qnm"));
        tree.write("lib/platform/win32/com/xlnk/interfaces.lst",
                   shipped(qn::testing::build_path(STAGED_QUILLON) + "/lib/platform/win32/com/xlnk/interfaces.lst"));
        for (const auto& [name, variables] : template_catalogue()) write_template(name, fixture_text(name, variables));
    }

    void write_template(const std::string& name, const std::string& text) const {
        tree.write(std::string(com_folder) + "/" + name, text);
    }

    std::string path(const std::string& name) const { return tree.path(name); }
    std::string templ_dir() const { return tree.path(com_folder); }

    // Members are destroyed in reverse order, so environment goes before the folders its variables
    // point to; keep it last.
    TempFolder registry;
    TempFolder tree;
    ScopedEnvironment environment;

private:
    static std::string shipped(const std::string& path) {
        // A file that cannot be opened gives an empty text here rather than an error.
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    static std::string fixture_text(const std::string& name, const std::vector<std::string>& variables) {
        // These hold their variables on the first line, so an expansion that takes only that line,
        // as get_line() does, still shows them; the general layout would show just the stem.
        static const std::map<std::string, std::string> first_line_templates{
            {"CLUSTER4esd.QNT", "CL %NAME% %PATH%\n"},
            {"cls_attr.qnt", "cls_attr %NAME% %TYPE%\n"},
            {"ftr_par.qnt", "ftr_par %NAME% %TYPE%\n"},
        };
        if (auto found = first_line_templates.find(name); found != first_line_templates.end()) return found->second;
        // For calback.qnt this gives the line calback, then CLASS_NAME=[%CLASS_NAME%] and
        // CALBACK=[%CALBACK%]. The brackets make an empty value visible.
        std::string text = std::filesystem::path(name).stem().string() + "\n";
        for (const auto& variable : variables) text += variable + "=[%" + variable + "%]\n";
        return text;
    }
};
