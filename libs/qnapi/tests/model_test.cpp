/*
 * Drives the repository model and the projects, libraries, clusters, classes, features and types
 * reached from it, with QNAPI_DLL_TRANSPORT below. Tests on Model write small `.qnr` files into a
 * folder of their own, while those on SampleModel read the sample repository. Files and
 * environment are set up before the first use of `repository()`, which is when the listing is
 * wanted. Answers are compared by name, and the service's log shows which commands were asked for
 * and how often. Several tests switch `QNHOST_FAIL` on and off to see how the same model objects
 * recover.
 */
#include "repository_folder.h"

#include "qnapi/commands.h"
#include "qnapi/qnapi_class.h"
#include "qnapi/qnapi_clauses.h"
#include "qnapi/qnapi_cluster.h"
#include "qnapi/qnapi_dll_transport.h"
#include "qnapi/qnapi_feature.h"
#include "qnapi/qnapi_library.h"
#include "qnapi/qnapi_project.h"
#include "qnapi/qnapi_repository.h"
#include "qnapi/qnapi_type.h"
#include "testing/tree_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Names = std::vector<Text>;

// A void list and an empty one both give an empty result, so tests that care about the difference
// check the list itself.
template <class T>
Names names_of(const ModelList<T>& list) {
    Names names;
    if (list)
        for (const auto& item : *list) names.push_back(item->name());
    return names;
}

// The repository model of a program over the real service, with a repository folder of its own.
class Model : public ::testing::Test {
protected:
    // The log's lines after the repository's own listing.
    Lines log_after_listing() const {
        Lines lines = folder.log();
        const std::string listing = "qnapi_model_tests CMD_QNAPI_LOAD_REPOSITORY";
        EXPECT_FALSE(lines.empty());
        // The check above does not end the function, so emptiness is tested again before
        // `front()`. A first line other than the listing is kept, and the caller's comparison then
        // shows it.
        if (!lines.empty() && lines.front() == listing) lines.erase(lines.begin());
        return lines;
    }

    // Null when no project has the name. The repository must have opened, as a void list is not
    // checked for; the same holds for `library`.
    std::shared_ptr<QNAPI_PROJECT> project(const std::string& name) const {
        for (const auto& item : *repository().projects())
            if (item->name() == name) return item;
        return nullptr;
    }

    std::shared_ptr<QNAPI_LIBRARY> library(const std::string& name) const {
        for (const auto& item : *repository().libraries())
            if (item->name() == name) return item;
        return nullptr;
    }

    // A class of a cluster, found through the model by its name before any " [".
    std::shared_ptr<QNAPI_CLASS> cls(const std::string& cluster, const std::string& name) const {
        // The cluster must exist and have its classes, since neither pointer is checked.
        const auto classes = repository().get_cluster(cluster)->classes();
        for (const auto& item : *classes) {
            std::string class_name = item->class_name();
            // The class name of a generic class can keep the space that stood before its bracket:
            // "LIST [G]" may give "LIST ", which becomes "LIST" here.
            if (class_name.ends_with(' ')) class_name.pop_back();
            if (class_name == name) return item;
        }
        // Throws instead of returning null, so that callers can use the result at once and a wrong
        // name fails the test with a message.
        throw std::runtime_error("no class " + name + " in " + cluster);
    }

    QNAPI_REPOSITORY& repository() const { return context.repository(); }

    // Declared before the context, so the environment is in place when the transport is made and
    // is restored only after the context is gone.
    RepositoryFolder folder;
    // Mutable because the const helpers above reach the repository through it, and that takes a
    // context that can change.
    mutable QnapiContext context{std::make_unique<QNAPI_DLL_TRANSPORT>()};
};

// The sample repository that the build stages beside the programs.
class SampleModel : public Model {
protected:
    // Replaces the path to the test's own empty folder that RepositoryFolder has set. The log
    // stays in the test's folder.
    SampleModel() { folder.set("QNHOST_REPOSITORY", qn::testing::source_path(SAMPLE_REPOSITORY).c_str()); }
};

TEST_F(Model, FlagsMakeProjectsClustersAndLibraries) {
    folder.write("1.qnr", "project zeta\n");
    folder.write("2.qnr", "cluster Alpha\n");
    folder.write("3.qnr", "library base\n");
    folder.write("4.qnr", "project beta\n");
    EXPECT_TRUE(repository().is_opened());
    // Projects and libraries count as clusters too, and this list is sorted by name.
    EXPECT_EQ(names_of(repository().clusters()), (Names{"Alpha", "base", "beta", "zeta"}));
    // Not sorted: zeta comes from `1.qnr` and beta from `4.qnr`, so the order is that of the
    // files.
    EXPECT_EQ(names_of(repository().projects()), (Names{"zeta", "beta"}));
    EXPECT_EQ(names_of(repository().libraries()), (Names{"base"}));
    // Lookup ignores case and gives back the stored spelling, so "BASE" finds "base". An unknown
    // name and a void one both find nothing.
    const struct {
        Text name;
        Text found;
    } lookups[] = {{"BASE", "base"}, {"alpha", "Alpha"}, {"zeta", "zeta"}, {"nope", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const auto& c : lookups) {
        SCOPED_TRACE(c.name.value_or("void"));
        const auto found = repository().get_cluster(c.name);
        EXPECT_EQ(found ? found->name() : std::nullopt, c.found);
    }
    EXPECT_TRUE(repository().get_cluster("Alpha")->is_cluster());
    EXPECT_TRUE(repository().get_cluster("base")->is_library());
    EXPECT_TRUE(repository().get_cluster("zeta")->is_project());
}

TEST_F(Model, AnEmptyRepositoryIsOpenedWithEmptyLists) {
    ASSERT_TRUE(repository().is_opened());
    // An opened repository has lists that are empty, not void; void lists mean that it could not
    // be opened, as the next test shows.
    EXPECT_TRUE(repository().clusters()->empty());
    EXPECT_TRUE(repository().projects()->empty());
    EXPECT_TRUE(repository().libraries()->empty());
    EXPECT_FALSE(repository().current_project());
}

TEST_F(Model, AMissingRepositoryStaysUnopened) {
    folder.set("QNHOST_REPOSITORY", (folder.path() + "/missing").c_str());
    // The captured text is dropped unread; this just keeps messages about the missing folder out
    // of the test's output.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(repository().is_opened());
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(repository().clusters());
    EXPECT_FALSE(repository().projects());
    EXPECT_FALSE(repository().get_cluster("demo"));
    EXPECT_TRUE(context.err_srv().was_error());
}

TEST_F(SampleModel, LoadingALibraryClosesTheProjectAndBack) {
    const auto demo = project("demo");
    const auto base = library("base");
    ASSERT_TRUE(demo && base);
    EXPECT_TRUE(demo->loaded());
    EXPECT_EQ(repository().current_project(), demo);
    // Loading a library ends the current project, which is why `current_project()` is void right
    // after.
    EXPECT_TRUE(base->loaded());
    EXPECT_FALSE(repository().current_project());
    EXPECT_EQ(repository().current_library(), base);
    EXPECT_TRUE(demo->loaded());
    demo->load();
    // The first three lines come from loading demo and then base. The last two calls on demo add
    // the other three: one close, as the library is left, and two loads, because `load()` asks
    // again even for a project that is loaded. A library is closed with the project command as
    // well.
    EXPECT_EQ(log_after_listing(), (Lines{
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                       "qnapi_model_tests CMD_QNAPI_CLOSE_PROJECT",
                                       "qnapi_model_tests CMD_QNAPI_LOAD_LIBRARY base",
                                       "qnapi_model_tests CMD_QNAPI_CLOSE_PROJECT",
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                   }));
    EXPECT_FALSE(context.err_srv().was_error());
}

TEST_F(SampleModel, AFailedLoadIsAskedAgain) {
    folder.set("QNHOST_FAIL", "CMD_QNAPI_LOAD_PROJECT");
    const auto demo = project("demo");
    EXPECT_FALSE(demo->loaded());
    EXPECT_TRUE(context.err_srv().was_error());
    EXPECT_FALSE(demo->root_class());
    EXPECT_FALSE(demo->classes());
    // The failure setting is read anew while the program runs, so the same project object can
    // succeed on its next try.
    folder.set("QNHOST_FAIL", nullptr);
    EXPECT_TRUE(demo->loaded());
    EXPECT_FALSE(context.err_srv().was_error());
    // A failure is not remembered: `loaded()`, `root_class()` and `classes()` each asked once and
    // failed, and the last `loaded()` made the fourth request.
    EXPECT_EQ(log_after_listing(), (Lines{
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                       "qnapi_model_tests CMD_QNAPI_LOAD_PROJECT demo",
                                   }));
}

TEST_F(SampleModel, AClassOnTheEmptyTemplateLoadsNothing) {
    QNAPI_CLASS nothing(context, CMD_QNAPI_LOAD_CLASS::cls_template());
    EXPECT_FALSE(nothing.loaded());
    EXPECT_TRUE(context.err_srv().was_error());
    // The template has no name, so nothing follows the command in the log. The request is still
    // sent; the model does not refuse it beforehand.
    EXPECT_EQ(log_after_listing(), (Lines{"qnapi_model_tests CMD_QNAPI_LOAD_CLASS"}));
}

TEST_F(SampleModel, ProjectsAndLibrariesGiveTheirClasses) {
    const auto demo = project("demo");
    EXPECT_EQ(names_of(demo->classes()), (Names{"ANY", "APPLICATION", "COMPARABLE", "COUNTER", "INTEGER", "LIST [G]"}));
    // A project is itself the first of its clusters.
    EXPECT_EQ(names_of(demo->clusters()), (Names{"demo", "base"}));
    EXPECT_EQ(demo->root_class()->name(), "APPLICATION");
    EXPECT_EQ(demo->creation_procedure()->name(), "make");
    EXPECT_EQ(demo->executable_path(), "/projects/demo/demo");
    EXPECT_EQ(demo->path(), "/projects/demo");
    // Unlike the project's list above, this one is not in name order as a whole: WINDOW stands
    // before ANY.
    EXPECT_EQ(names_of(library("vision")->classes()), (Names{"WINDOW", "ANY", "COMPARABLE", "INTEGER", "LIST [G]"}));
    EXPECT_EQ(names_of(repository().get_cluster("misc")->classes()), (Names{"HELPER"}));
}

TEST_F(SampleModel, ClassesTellTheirKindParentsAndFeatures) {
    const auto integer = cls("base", "INTEGER");
    EXPECT_TRUE(integer->is_expanded());
    EXPECT_FALSE(integer->is_deferred());
    // The prefix ends in a space, so it can be put straight before a class name.
    EXPECT_EQ(integer->name_prefix(), "expanded ");
    EXPECT_EQ(cls("base", "COMPARABLE")->name_prefix(), "deferred ");
    EXPECT_EQ(integer->path(), "/quillon/library/base/integer.e");
    EXPECT_EQ(integer->cluster()->name(), "base");
    // ANY is listed although COMPARABLE is the single direct parent, so the ancestors go up the
    // whole line.
    EXPECT_EQ(names_of(integer->ancestors()), (Names{"COMPARABLE", "ANY"}));
    EXPECT_EQ(names_of(cls("base", "ANY")->descendants()),
              (Names{"APPLICATION", "COMPARABLE", "COUNTER", "HELLO", "HELPER", "INTEGER", "LIST [G]", "WINDOW"}));
    // Sorted by final name: "]-", "item", "max_value", "{<".
    EXPECT_EQ(names_of(integer->own_features()), (Names{"prefix \"-\"", "item", "max_value", "infix \"<\""}));
    // Inherited features follow the class's own and are not sorted in among them: "out" would
    // otherwise stand before the final name "{<".
    EXPECT_EQ(names_of(integer->all_features()),
              (Names{"prefix \"-\"", "item", "max_value", "infix \"<\"", "out"}));
    EXPECT_EQ(names_of(integer->constants()), (Names{"max_value"}));
    EXPECT_EQ(names_of(integer->attributes()), (Names{"item"}));
    // A class with none of a kind answers a void list here, not an empty one, so callers must test
    // the list before going through it.
    EXPECT_FALSE(integer->inherited_constants());
    EXPECT_FALSE(cls("base", "ANY")->own_constants());
    EXPECT_FALSE(cls("base", "ANY")->constants());
    EXPECT_EQ(names_of(cls("base", "COMPARABLE")->inherited_features()), (Names{"out"}));

    const auto parents = integer->parents();
    ASSERT_EQ(parents->size(), 1u);
    EXPECT_EQ(parents->front()->class_type()->name(), "COMPARABLE");
    const auto comparable_parents = cls("base", "COMPARABLE")->parents();
    EXPECT_EQ(comparable_parents->front()->redefine_clause()->items, (std::vector<Text>{"is_equal"}));
    // A clause that the parent part does not have is void.
    EXPECT_FALSE(comparable_parents->front()->rename_clause());

    const auto counter = cls("demo", "COUNTER");
    EXPECT_EQ(names_of(counter->creation_procedures()), (Names{"make"}));
    EXPECT_EQ(counter->get_progid(), "Demo.Counter");
    EXPECT_EQ(counter->get_clsid()->data3, 0x4C5B);
    EXPECT_EQ(counter->get_iid()->data2, 0x3E4A);
    EXPECT_FALSE(cls("base", "ANY")->get_clsid());
    EXPECT_EQ(cls("demo", "APPLICATION")->short_form()->items,
              (std::vector<Text>{"class interface APPLICATION", "create make", "end"}));
    EXPECT_FALSE(counter->suppliers());
}

TEST_F(SampleModel, GenericsConformanceAndTypes) {
    const auto list = cls("base", "LIST");
    EXPECT_TRUE(list->is_template());
    EXPECT_EQ(list->formal_generic_list(), "[G->ANY]");
    // Void, not "[]", for a class without generics.
    EXPECT_FALSE(cls("base", "ANY")->formal_generic_list());
    EXPECT_EQ(names_of(list->parameters()), (Names{"G"}));
    EXPECT_EQ(list->parameters()->front()->constraint()->name(), "ANY");

    const auto integer = cls("base", "INTEGER");
    const auto any = cls("base", "ANY");
    // Conformance has a direction: INTEGER reaches ANY through COMPARABLE, but not the other way
    // round, and a class conforms to itself.
    EXPECT_TRUE(integer->is_conforms_to(*any));
    EXPECT_FALSE(any->is_conforms_to(*integer));
    EXPECT_TRUE(integer->is_conforms_to(*integer));

    const auto item = list->get_feature_by_name("item");
    ASSERT_TRUE(item);
    const auto result = item->type();
    EXPECT_EQ(result->name(), "G");
    EXPECT_FALSE(result->is_class());
    // "G" means something only inside LIST, so the class and the feature are passed along. The
    // formal name then resolves to its constraint, ANY.
    EXPECT_EQ(result->to_class_type(list.get(), item.get())->name(), "ANY");
    EXPECT_EQ(item->arguments()->front()->type()->name(), "INTEGER");
    EXPECT_FALSE(list->get_feature_by_name("nope"));
}

TEST_F(SampleModel, FeaturesTellTheirKindAndText) {
    const auto counter = cls("demo", "COUNTER");
    const auto value = counter->get_feature_by_name("value");
    EXPECT_TRUE(value->is_attribute());
    EXPECT_FALSE(value->is_routine());
    EXPECT_EQ(value->offset(), 0);
    EXPECT_EQ(names_of(value->exports()), (Names{"APPLICATION"}));
    EXPECT_EQ(value->origin_class()->name(), "COUNTER");
    const auto increment = counter->get_feature_by_name("increment");
    EXPECT_TRUE(increment->is_procedure());
    EXPECT_EQ(increment->documentation(), "Add one to `value'.");
    EXPECT_EQ(increment->get_short_form()->items, (std::vector<Text>{"increment", "\t\t-- Add one to `value'."}));
    EXPECT_EQ(increment->source_name(), "increment");
    const auto max_value = cls("base", "INTEGER")->get_feature_by_name("max_value");
    EXPECT_TRUE(max_value->is_constant());
    EXPECT_EQ(max_value->constant_value(), "2147483647");
    EXPECT_TRUE(cls("base", "ANY")->get_feature_by_name("is_equal")->is_frozen());
    // Features are looked up by final name, so the operator is asked for as "{<" and not as it
    // prints.
    EXPECT_TRUE(cls("base", "COMPARABLE")->get_feature_by_name("{<")->is_deferred());
}

TEST_F(SampleModel, OperatorNamesPrintWithoutChangingWhatIsSent) {
    const auto less = cls("demo", "COUNTER")->get_feature_by_name("{<");
    ASSERT_TRUE(less);
    EXPECT_EQ(less->name(), "infix \"<\"");
    EXPECT_EQ(less->final_name(), "{<");
    EXPECT_EQ(less->source_name(), "infix \"<\"");
    less->reset();
    EXPECT_TRUE(less->loaded());
    EXPECT_EQ(less->type()->name(), "BOOLEAN");
    const Lines log = folder.log();
    // The log must show two loads in all under the final name. If the printed form were sent after
    // `reset()`, the count would fall short.
    EXPECT_EQ(std::count(log.begin(), log.end(), "qnapi_model_tests CMD_QNAPI_LOAD_FEATURE {<"), 2);

    // The first character chooses the form in these cases: "{" and "[" give infix, "]" and "}"
    // give prefix, and the rest goes between quotes. So "]not" becomes prefix "not", while plain,
    // empty and void names pass unchanged.
    const struct {
        Text final_name;
        Text name;
    } cases[] = {
        {"{<", "infix \"<\""}, {"[+", "infix \"+\""}, {"]not", "prefix \"not\""}, {"}-", "prefix \"-\""},
        {"plain", "plain"},    {"", ""},             {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.final_name.value_or("void"));
        // The descriptor has no class, so the name must be worked out from the final name alone.
        const QNAPI_FEATURE feature(context, std::make_shared<QNAPI_FEATURE_DSC>(c.final_name, nullptr));
        EXPECT_EQ(feature.name(), c.name);
        EXPECT_EQ(feature.ftr_dsc()->name, c.final_name);
    }
}

TEST_F(Model, AClassThatCannotBeLoadedAnswersVoidAndFalse) {
    folder.write("a.qnr", "cluster a\nclass A\ndeferred\nfeature f\nconstant\n");
    // Only the loading of classes fails; the listing and the cluster still work, so `cls` can find
    // A.
    folder.set("QNHOST_FAIL", "CMD_QNAPI_LOAD_CLASS");
    const auto a = cls("a", "A");
    EXPECT_FALSE(a->loaded());
    // The file does say deferred. False here means that nothing is known, so callers who need
    // certainty must ask `loaded()` first.
    EXPECT_FALSE(a->is_deferred());
    EXPECT_FALSE(a->path());
    EXPECT_EQ(a->name_prefix(), "");
    EXPECT_FALSE(a->features());
    EXPECT_FALSE(a->all_features());
    EXPECT_FALSE(a->constants());
    EXPECT_FALSE(a->parents());
    EXPECT_FALSE(a->ancestors());
    EXPECT_FALSE(a->descendants());
    EXPECT_FALSE(a->parameters());
    EXPECT_FALSE(a->factual_generics());
    EXPECT_FALSE(a->creation_procedures());
    EXPECT_FALSE(a->formal_generic_list());
    folder.set("QNHOST_FAIL", nullptr);
    // The same object answers once the service does, without a `reset()`.
    EXPECT_TRUE(a->is_deferred());
    EXPECT_EQ(names_of(a->constants()), (Names{"f"}));
}

TEST_F(Model, TwoFormalGenericsPrintInOrder) {
    folder.write("g.qnr",
                 "library g\n"
                 "class ANY\n"
                 "class COMPARABLE\n"
                 "class TABLE [G, H]\n"
                 "generic G -> ANY\n"
                 "generic H -> COMPARABLE\n"
                 "class BARE [K]\n"
                 "generic K\n");
    // The parts are joined by a comma and a space in the order of the file, with no spaces around
    // the arrow even though the file has them. A generic without a constraint prints as its bare
    // name, as K does below.
    EXPECT_EQ(cls("g", "TABLE")->formal_generic_list(), "[G->ANY, H->COMPARABLE]");
    EXPECT_EQ(cls("g", "BARE")->formal_generic_list(), "[K]");
}

TEST_F(Model, BitTypesTellTheirSize) {
    // Zero means no size and -1 a size that cannot be read: "BIT x" has no number, and 99999999999
    // is above the 32-bit limit of 2147483647. "ABC" gives -1 as well, so -1 does not prove that
    // the name starts with BIT. `is_bit` therefore accepts positive sizes alone.
    const struct {
        Text name;
        std::int32_t bits;
    } cases[] = {
        {"BIT 32", 32}, {"BIT", 0},    {"INTEGER", 0}, {"ABC", -1},        {"BIT x", -1},
        {"G", 0},       {"", 0},       {"BIT ", -1},   {"BIT 99999999999", -1}, {std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.value_or("void"));
        const QNAPI_CLASS cls(context, std::make_shared<QNAPI_CLASS_DSC>(c.name, std::nullopt, 0));
        EXPECT_EQ(cls.bit_n_bits(), c.bits);
        EXPECT_EQ(cls.is_bit(), c.bits > 0);
    }
}

TEST_F(Model, ClassesOrderByNameVoidFirst) {
    const auto make = [&](Text name) { return QNAPI_CLASS(context, std::make_shared<QNAPI_CLASS_DSC>(name, std::nullopt, 0)); };
    // Void and empty are different names, and void comes first.
    EXPECT_TRUE(make(std::nullopt) < make(""));
    // Case counts here, with capitals first, unlike in the lookup of clusters.
    EXPECT_TRUE(make("ANY") < make("any"));
    EXPECT_FALSE(make("B") < make("A"));
    // Equality goes by name and not by index: the class made here has index 0 and the one made for
    // seeking has -1.
    EXPECT_TRUE(make("A") == *QNAPI_CLASS::make_for_seek(context, "A"));
    EXPECT_EQ(QNAPI_CLASS::make_for_seek(context, "A")->cls_dsc()->index, -1);
}

}  // namespace
