#include "loomrun/signs.h"
#include "loomrun/widgets/WidgetServer.h"

#include "files/text_lines.h"
#include "testing/tree_paths.h"

#include <loomstore.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using ::testing::IsEmpty;

namespace {

// Signs above it are forms, which the registry gives its form prototype.
constexpr int32_t last_widget_sign = 10000;

// One generated name file, as the store reads it: a name and a sign per line, then a kind.
struct NameFile {
    std::string file_name;
    std::vector<std::pair<std::string, int32_t>> rows;

    std::optional<int32_t> sign_of(const std::string& name) const {
        for (const auto& [row_name, sign] : rows)
            if (row_name == name) return sign;
        return std::nullopt;
    }
};

NameFile read_name_file(const std::string& file_name) {
    NameFile names{file_name, {}};
    std::ifstream in(qn::testing::build_path(SIGN_NAMES) + "/" + file_name, std::ios::binary);
    std::string line;
    while (files::read_line(in, line)) {
        std::istringstream fields(line);
        std::string name;
        int32_t sign = 0;
        if (fields >> name >> sign) names.rows.emplace_back(name, sign);
    }
    return names;
}

const NameFile& property_names() {
    static const NameFile names = read_name_file("vl_const");
    return names;
}

const NameFile& widget_names() {
    static const NameFile names = read_name_file("vllib_const");
    return names;
}

// What a walk over a text form base finds: its item lines, and every line whose title the
// vocabulary does not resolve, with its line number.
struct TextItems {
    int forms = 0;
    int items = 0;
    std::vector<std::string> unresolved;
};

std::string_view without_leading_blanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

// The name of an item line, behind its kind word if it has one.
std::string name_of(std::string_view title) {
    if (title.starts_with('<') && title.find('>') != std::string_view::npos)
        title = without_leading_blanks(title.substr(title.find('>') + 1));
    return std::string(title.substr(0, title.find(' ')));
}

// Follows the text's own structure: "Class" and "Form" open, "end" closes, and the children of
// a widget list (51) are named by the widget names.
TextItems walk_text(const std::string& path) {
    TextItems found;
    std::ifstream in(path, std::ios::binary);
    enum class Place { outside, in_class, in_form } place = Place::outside;
    std::vector<bool> open_widget_lists;
    std::string line;
    for (int number = 1; files::read_line(in, line); ++number) {
        const std::string_view title = without_leading_blanks(line);
        if (title.empty()) continue;
        if (place == Place::outside) {
            if (title.starts_with("Class")) place = Place::in_class;
            continue;
        }
        if (place == Place::in_class) {
            if (title.starts_with("Form")) {
                place = Place::in_form;
                ++found.forms;
            } else if (title.starts_with("end")) {
                place = Place::outside;
            }
            continue;
        }
        if (title.starts_with("Alias")) continue;
        if (title.starts_with("end")) {
            if (open_widget_lists.empty())
                place = Place::in_class;
            else
                open_widget_lists.pop_back();
            continue;
        }
        ++found.items;
        const bool under_widget_list = !open_widget_lists.empty() && open_widget_lists.back();
        const NameFile& names = under_widget_list ? widget_names() : property_names();
        const std::optional<int32_t> sign = names.sign_of(name_of(title));
        if (!sign)
            found.unresolved.push_back(std::to_string(number) + ": " + std::string(title) + " (not in " +
                                       names.file_name + ")");
        if (title.find(" = ") == std::string_view::npos) open_widget_lists.push_back(sign == VL_WIDGETS);
    }
    return found;
}

int count_items(ItemHandle container) {
    int count = 0;
    for (ItemPosition p = vlf_get_first_prop_position(container); p != 0; p = vlf_get_next_prop_position(container, p))
        count += 1 + count_items(vlf_item_by_position(container, p));
    return count;
}

}  // namespace

TEST(SignVocabulary, EachNameFileNamesEachSignOnceAndUsesEachNameOnce) {
    for (const NameFile* names : {&property_names(), &widget_names()}) {
        SCOPED_TRACE(names->file_name);
        ASSERT_FALSE(names->rows.empty());
        std::map<std::string, int> uses;
        std::map<int32_t, int> namings;
        for (const auto& [name, sign] : names->rows) {
            ++uses[name];
            ++namings[sign];
        }
        std::vector<std::string> repeated;
        for (const auto& [name, count] : uses)
            if (count > 1) repeated.push_back("name " + name);
        for (const auto& [sign, count] : namings)
            if (count > 1) repeated.push_back("sign " + std::to_string(sign));
        EXPECT_THAT(repeated, IsEmpty());
    }
}

TEST(SignVocabulary, NamesExactlyTheWidgetTypesTheRegistryHolds) {
    std::set<int32_t> registered;
    for (int32_t sign = 1; sign <= last_widget_sign; ++sign)
        if (loomrun_widget_server().GetPrototype(sign) != nullptr) registered.insert(sign);
    std::set<int32_t> named;
    for (const auto& [name, sign] : widget_names().rows) named.insert(sign);
    EXPECT_EQ(named, registered);
}

// A name the vocabulary lacks is dropped by the store with all below it, so a program would
// show a form without the item; every item line must resolve and every one must be read.
TEST(SignVocabulary, ResolvesEveryItemOfTheProgramsFormBases) {
    struct Case {
        const char* program;
        const char* text;
    };
    const Case cases[] = {{"dbsnap", DBSNAP_TEXT},           {"typeforge", TYPEFORGE_TEXT},
                          {"catalogdesk", CATALOGDESK_TEXT}, {"docpages", DOCPAGES_TEXT},
                          {"formhost flow", FLOW_PAGES_TEXT}, {"formhost demo", DEMO_PAGE_TEXT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const std::string path = qn::testing::source_path(c.text);
        const TextItems text = walk_text(path);
        ASSERT_GT(text.items, 0);
        EXPECT_THAT(text.unresolved, IsEmpty());

        const FormBaseHandle base = vlf_open_base(path.c_str());
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(count_items(vlf_get_form_root(base)), text.forms + text.items) << "items read against lines";
        vlf_close_base(base);
    }
}
