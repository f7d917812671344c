#include "repository_reader.h"

#include "testing/temp_folder.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qnhost::HostClass;
using qnhost::HostRepository;

std::vector<std::string> names_of(const ArrayRef<std::shared_ptr<QNAPI_CLASS_DSC>>& classes) {
    std::vector<std::string> names;
    for (const auto& cls : classes->items) names.push_back(cls->name.value_or("void"));
    return names;
}

const HostClass& class_named(const HostRepository& repository, const std::string& name) {
    const HostClass* found = repository.find_class(name);
    if (!found) throw std::runtime_error("no class " + name);
    return *found;
}

TEST(RepositoryReader, ReadsTheSampleRepository) {
    const HostRepository repository = qnhost::read_repository(qn::testing::source_path(SAMPLE_REPOSITORY));
    std::vector<std::pair<std::string, int>> clusters;
    for (const auto& cluster : repository.clusters()) clusters.emplace_back(cluster->name(), cluster->dsc->flags);
    EXPECT_EQ(clusters, (std::vector<std::pair<std::string, int>>{
                            {"base", 0x08}, {"demo", 0x00}, {"hello", 0x00}, {"misc", 0x04}, {"vision", 0x08}}));

    const auto& demo = *repository.cluster("demo");
    EXPECT_EQ(demo.dsc->path, "/projects/demo");
    EXPECT_EQ(names_of(demo.full->classes), (std::vector<std::string>{"APPLICATION", "COUNTER"}));
    EXPECT_EQ(names_of(demo.project->classes),
              (std::vector<std::string>{"APPLICATION", "COUNTER", "ANY", "COMPARABLE", "INTEGER", "LIST [G]"}));
    EXPECT_EQ(demo.project->root_class->name, "APPLICATION");
    EXPECT_EQ(demo.project->creation_procedure->name, "make");
    EXPECT_EQ(demo.project->executable_path, "/projects/demo/demo");
    EXPECT_FALSE(repository.cluster("base")->project);
    EXPECT_EQ(names_of(repository.cluster("base")->library->classes),
              (std::vector<std::string>{"ANY", "COMPARABLE", "INTEGER", "LIST [G]"}));

    const auto& list = class_named(repository, "LIST");
    ASSERT_TRUE(list.full->constraint);
    EXPECT_EQ(list.full->constraint->items[0]->name, "G");
    EXPECT_EQ(list.full->constraint->items[0]->constraint->name, "ANY");
    EXPECT_TRUE(class_named(repository, "COMPARABLE").full->is_deferred());
    EXPECT_TRUE(class_named(repository, "INTEGER").full->is_expanded());
    EXPECT_EQ(names_of(repository.full_class(class_named(repository, "INTEGER"))->ancestors), (std::vector<std::string>{"COMPARABLE", "ANY"}));
    EXPECT_EQ(names_of(repository.full_class(class_named(repository, "COMPARABLE"))->descendants),
              (std::vector<std::string>{"INTEGER", "COUNTER"}));
    const auto& counter = class_named(repository, "COUNTER");
    EXPECT_EQ(counter.progid, "Demo.Counter");
    ASSERT_TRUE(counter.clsid);
    EXPECT_EQ(static_cast<std::uint32_t>(counter.clsid->data1), 0x5A7C0B1Eu);
    EXPECT_EQ(counter.clsid->data2, 0x2F3D);
    EXPECT_EQ(counter.clsid->data4->items, (std::vector<std::uint8_t>{0x9A, 0x8E, 0x1F, 0x2D, 0x3C, 0x4B, 0x5A, 0x69}));
    EXPECT_EQ(counter.own_feature("value")->full->exports->items.at(0)->name, "APPLICATION");
}

TEST(RepositoryReader, ResolvesNamesAcrossFilesAndKeepsTextLines) {
    TempFolder folder;
    folder.write("a.qnr",
                 "project app\n"
                 "  uses lib\n"
                 "  root MAIN make\n"
                 "class MAIN\n"
                 "  inherit BASE\n"
                 "  rename old new\n"
                 "  export ANY,NONE f,g\n"
                 "  redefine f g\n"
                 "  inherited BASE f\n"
                 "  flat   indented text \r\n"
                 "  creator make\n"
                 "feature make\n"
                 "  doc first\n"
                 "  doc  second\n"
                 "  argument n like Current\n");
    folder.write("b.qnr", "library lib\nclass BASE\nfeature f\n");
    folder.write("notes.txt", "not a repository file");
    const HostRepository repository = qnhost::read_repository(folder.path(""));
    ASSERT_EQ(repository.clusters().size(), 2u);
    const auto& main = class_named(repository, "MAIN");
    const auto& parent = *main.full->parents->items.at(0);
    EXPECT_EQ(parent.class_type, class_named(repository, "BASE").dsc);
    EXPECT_EQ(parent.rename_clause->items.at(0)->new_name, "new");
    EXPECT_EQ(parent.export_clause->items.at(0)->clients->items, (std::vector<Text>{"ANY", "NONE"}));
    EXPECT_EQ(parent.export_clause->items.at(0)->features->items, (std::vector<Text>{"f", "g"}));
    EXPECT_EQ(parent.redefine_clause->items, (std::vector<Text>{"f", "g"}));
    EXPECT_FALSE(parent.undefine_clause);
    EXPECT_EQ(main.full->inh_features->items.at(0)->class_dsc->name, "BASE");
    EXPECT_EQ(main.flat_lines, (std::vector<std::string>{"  indented text "}));
    EXPECT_EQ(main.full->creators->items.at(0)->name, "make");
    const auto& make = *main.own_feature("make")->full;
    EXPECT_EQ(make.doc, "first\n second");
    EXPECT_EQ(make.arguments->items.at(0)->type->name, "like Current");
    EXPECT_EQ(repository.cluster("app")->uses.at(0), repository.cluster("lib"));
}

TEST(RepositoryReader, NamesTheFileAndLineOfWhatDoesNotParse) {
    const struct {
        const char* what;
        std::string text;
        int line;
        std::string reason;
    } cases[] = {
        {"no cluster first", "class A\n", 1, "a cluster must come first"},
        {"nothing at all", "# only a comment\n", 1, "the file describes no cluster"},
        {"two clusters", "cluster a\ncluster b\n", 2, "one cluster per file"},
        {"an unknown keyword", "cluster a\nclass A\ncolour red\n", 3, "unknown or misplaced line \"colour\""},
        {"a class line among features", "cluster a\nclass A\nfeature f\nprogid X\n", 4, "misplaced"},
        {"a root of a library", "library a\nroot A make\n", 2, "only a project has a root class"},
        {"a path said twice", "cluster a\npath /x\npath /y\n", 3, "said twice"},
        {"a class without name", "cluster a\nclass  [G]\n", 2, "a class name is missing"},
        {"a class twice", "cluster a\nclass A\nclass A [G]\n", 3, "class A is described twice"},
        {"a feature twice", "cluster a\nclass A\nfeature f\nfeature f\n", 4, "feature f is described twice"},
        {"a parent clause line first", "cluster a\nclass A\nrename x y\n", 3, "needs an inherit line"},
        {"an unknown parent", "cluster a\nclass A\ninherit NOPE [X]\n", 3, "no class NOPE"},
        {"an unknown cluster used", "project a\nuses nope\n", 2, "no cluster nope"},
        {"a cluster using itself", "project a\nuses a\n", 2, "a cluster cannot use itself"},
        {"a root without its feature", "project a\nroot A make\nclass A\n", 2, "class A has no feature make"},
        {"a creator not of the class", "cluster a\nclass A\ncreator make\n", 3, "class A has no feature make"},
        {"an inherited feature unknown", "cluster a\nclass A\ninherited A f\n", 3, "class A has no feature f"},
        {"a bad GUID", "cluster a\nclass A\nclsid 1234\n", 3, "not a GUID in braces"},
        {"a flag with a value", "cluster a\nclass A\ndeferred yes\n", 3, "this line takes no value"},
        {"a bad offset", "cluster a\nclass A\nfeature f\noffset 4x\n", 4, "not a 32-bit number"},
        {"a generic with a bad arrow", "cluster a\nclass A [G]\ngeneric G => ANY\n", 3, "expected a name"},
        {"an argument without type", "cluster a\nclass A\nfeature f\nargument x\n", 4, "expected a name and a type"},
        {"an inheritance cycle", "cluster a\nclass A\ninherit B\nclass B\ninherit A\n", 2, "class A inherits from itself"},
        {"a cycle above the first class", "cluster a\nclass A\ninherit B\nclass B\ninherit C\nclass C\ninherit B\n", 4,
         "class B inherits from itself"},
        {"a class its own parent", "cluster a\nclass A\nclass S\ninherit S\n", 3, "class S inherits from itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.write("bad.qnr", c.text);
        try {
            qnhost::read_repository(folder.path(""));
            ADD_FAILURE() << "read without error";
        } catch (const qnhost::RepositoryError& error) {
            const std::string prefix = folder.path("bad.qnr") + ":" + std::to_string(c.line) + ": ";
            EXPECT_EQ(std::string(error.what()).substr(0, prefix.size()), prefix) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

// Read in the order D, B, A, C, E: a diamond under D, and E inheriting D and A again.
TEST(RepositoryReader, WalksAncestorsNearestFirstAndListsDescendantsInReadingOrder) {
    TempFolder folder;
    folder.write("a.qnr",
                 "cluster a\nclass D\ninherit B\ninherit C\nclass B\ninherit A\nclass A\nclass C\ninherit A\n"
                 "class E\ninherit D\ninherit A\n");
    const HostRepository repository = qnhost::read_repository(folder.path(""));
    const struct {
        const char* name;
        std::vector<std::string> ancestors;
        std::vector<std::string> descendants;
    } cases[] = {
        {"A", {}, {"D", "B", "C", "E"}},
        {"D", {"B", "C", "A"}, {"E"}},
        {"E", {"D", "A", "B", "C"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto full = repository.full_class(class_named(repository, c.name));
        EXPECT_EQ(names_of(full->ancestors), c.ancestors);
        EXPECT_EQ(names_of(full->descendants), c.descendants);
    }
    EXPECT_TRUE(qnhost::conforms(class_named(repository, "E"), class_named(repository, "C")));
    EXPECT_FALSE(qnhost::conforms(class_named(repository, "C"), class_named(repository, "B")));
}

TEST(RepositoryReader, AnEmptyFolderIsAnEmptyRepositoryAndAMissingOneAnError) {
    TempFolder folder;
    EXPECT_TRUE(qnhost::read_repository(folder.path("")).clusters().empty());
    EXPECT_THROW(qnhost::read_repository(folder.path("missing")), qnhost::RepositoryError);
    folder.write("twice.qnr", "cluster a\n");
    folder.write("twice2.qnr", "project a\n");
    EXPECT_THROW(qnhost::read_repository(folder.path("")), qnhost::RepositoryError);
}

}  // namespace
