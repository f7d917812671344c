#include "docpages.h"

#include "qnapi/qnapi_cluster.h"
#include "qnapi/qnapi_context.h"
#include "qnapi/qnapi_dll_transport.h"
#include "testing/scoped_environment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A project or library of that name, as the repository would list it.
template <class Universe>
std::unique_ptr<UniverseHost<Universe>> host_named(QnapiContext& context, const std::string& name) {
    const auto dsc = std::make_shared<QNAPI_CLUSTER_DSC>(name, "/projects/" + name, 0);
    return std::make_unique<UniverseHost<Universe>>(
        std::make_shared<Universe>(context, std::make_shared<QNAPI_CLUSTER>(context, dsc)));
}

// A window object whose process starts are noted, and repository entries of any name.
class GenerateHtml : public ::testing::Test {
protected:
    GenerateHtml() { environment.set("QN_Bin", nullptr); }

    template <class Universe>
    UniverseHost<Universe>& entry(const std::string& name) {
        auto& hosts = std::get<std::vector<std::unique_ptr<UniverseHost<Universe>>>>(entries);
        hosts.push_back(host_named<Universe>(context, name));
        return *hosts.back();
    }

    ScopedEnvironment environment;
    QnapiContext context{std::make_unique<QNAPI_DLL_TRANSPORT>()};
    std::tuple<std::vector<std::unique_ptr<ProjectHost>>, std::vector<std::unique_ptr<LibraryHost>>> entries;
    std::vector<std::string> started;
    DOCPAGES docpages{[this](const std::string& line) { started.push_back(line); }};
};

TEST_F(GenerateHtml, StartsPagesmithInTheFolderOfQnBinOnTheSelection) {
    const struct {
        const char* bin;
        std::string name;
        std::int32_t index_kind;
        std::string command_line;
    } cases[] = {
        {"/qn/bin", "demo", 2, "/qn/bin/pagesmith.exe /prj:demo /ref:source"},
        {nullptr, "demo", 1, "pagesmith.exe /prj:demo /ref:short"},
        {"/opt/my qn/bin", "demo", 1, "\"/opt/my qn/bin/pagesmith.exe\" /prj:demo /ref:short"},
        {"/qn/bin", "my proj", 1, "/qn/bin/pagesmith.exe \"/prj:my proj\" /ref:short"},
        {"/qn/bin", "say \"hi\"", 1, "/qn/bin/pagesmith.exe \"/prj:say \\\"hi\\\"\" /ref:short"},
        {"", "demo", 1, "pagesmith.exe /prj:demo /ref:short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command_line);
        environment.set("QN_Bin", c.bin);
        docpages.selected_project = &entry<QNAPI_PROJECT>(c.name);
        docpages.index_kind = c.index_kind;
        started.clear();
        docpages.generate_html();
        EXPECT_EQ(started, std::vector<std::string>{c.command_line});
    }
}

TEST_F(GenerateHtml, TakesTheSelectionOfTheListedKind) {
    environment.set("QN_BIN", "/qn/bin");
    ProjectHost& demo = entry<QNAPI_PROJECT>("demo");
    LibraryHost& base = entry<QNAPI_LIBRARY>("base");

    docpages.generate_html();
    docpages.view_kind = 2;
    docpages.generate_html();
    EXPECT_TRUE(started.empty()) << "nothing is selected";

    docpages.selected_project = &demo;
    EXPECT_FALSE(docpages.is_selected());
    docpages.generate_html();
    EXPECT_TRUE(started.empty()) << "a project is selected while libraries are listed";

    docpages.selected_library = &base;
    EXPECT_TRUE(docpages.is_selected());
    docpages.generate_html();
    docpages.generate_html();
    docpages.view_kind = 1;
    docpages.generate_html();
    EXPECT_EQ(started, (std::vector<std::string>{"/qn/bin/pagesmith.exe /prj:base /ref:short",
                                                 "/qn/bin/pagesmith.exe /prj:base /ref:short",
                                                 "/qn/bin/pagesmith.exe /prj:demo /ref:short"}));
}

TEST_F(GenerateHtml, AProgramPathWithAQuoteStartsNothing) {
    environment.set("QN_Bin", "/opt/\"qn\"/bin");
    docpages.selected_project = &entry<QNAPI_PROJECT>("demo");
    docpages.generate_html();
    EXPECT_TRUE(started.empty());
}

}  // namespace
