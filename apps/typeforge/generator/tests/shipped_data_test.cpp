/*
 * Checks the data files of the staged build against what the generator expects: the template
 * folder against template_catalogue(), the interface list against fixed counts and names. The
 * template test finds references on its own through references() and then lets TEMPLATE_LOADER
 * expand the same file, so wrong names and bad syntax show up separately. A change to a shipped
 * template's name or variables has to be made in the catalogue as well.
 */
#include "generator/template_loader.h"

#include "template_catalogue.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

const std::string template_folder = qn::testing::build_path(STAGED_QUILLON) + "/bin/template/platform/win32/com";
const std::string interface_list = qn::testing::build_path(STAGED_QUILLON) + "/lib/platform/win32/com/xlnk/interfaces.lst";

using Names = std::set<std::string>;

std::vector<std::string> lines_of(const std::string& path) {
    // Binary mode keeps a CR at the end of a line, so the interface list test can detect one. A
    // file that cannot be opened gives no lines.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The names between pairs of "%", "%%" aside.
Names references(const std::vector<std::string>& lines) {
    Names names;
    for (const auto& line : lines) {
        for (std::size_t open = line.find('%'); open != std::string::npos;) {
            std::size_t close = line.find('%', open + 1);
            if (close == std::string::npos) break;
            // In a%%b%X% the pair at 1 and 2 encloses nothing and is skipped, then 4 and 6 give X.
            if (close > open + 1) names.insert(line.substr(open + 1, close - open - 1));
            open = line.find('%', close + 1);
        }
    }
    return names;
}

TEST(ShippedData, TemplateFolderHoldsTheTwentyTemplates) {
    Names found;
    for (const auto& entry : std::filesystem::directory_iterator(template_folder))
        found.insert(entry.path().filename().string());
    Names expected;
    for (const auto& [name, variables] : template_catalogue()) expected.insert(name);
    EXPECT_EQ(found, expected);
    EXPECT_EQ(found.size(), 20u);
}

TEST(ShippedData, EveryTemplateExpandsAndUsesAllAndOnlyItsVariables) {
    TEMPLATE_LOADER loader;
    loader.set_template_folder(template_folder);
    for (const auto& [name, variables] : template_catalogue()) {
        SCOPED_TRACE(name);
        const auto lines = lines_of(template_folder + "/" + name);
        EXPECT_FALSE(lines.empty());
        EXPECT_EQ(references(lines), Names(variables.begin(), variables.end()));
        loader.set_template_name(name);
        // No variable is set, so the references expand to nothing; what counts is that each line
        // can be scanned.
        EXPECT_TRUE(loader.get_text().has_value()) << loader.failure();
    }
}

TEST(ShippedData, InterfaceListHoldsTheLibraryInterfacesOnce) {
    const auto names = lines_of(interface_list);
    ASSERT_EQ(names.size(), 150u);
    EXPECT_EQ(names.front(), "IAdviseSink2");
    EXPECT_EQ(names.back(), "IWindowForBindingUI");
    // A set drops duplicates, so an equal count means no name occurs twice.
    EXPECT_EQ(Names(names.begin(), names.end()).size(), 150u);
    for (const auto& name : {"IUnknown", "IDispatch", "IOleObject", "IViewObjectEx", "IPersistStreamInit"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const auto& name : names) EXPECT_EQ(name.find_first_of("\r \t"), std::string::npos) << name;
}

}  // namespace
