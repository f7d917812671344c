#include "repository_reader.h"

#include "files/text_lines.h"
#include "text/utf.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace qnhost {
namespace {

constexpr std::uint8_t project_flags = 0x00;
constexpr std::uint8_t library_flags = 0x08;
constexpr std::uint8_t cluster_flags = 0x04;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(' ', start)) != std::string_view::npos;) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

template <class T>
void append(ArrayRef<T>& array, T item) {
    if (!array) array = qnapi::make_array<T>();
    array->items.push_back(std::move(item));
}

// A reference to something that may be described in a later file, resolved once all are read.
struct Pending {
    Where where;
    // The reason the reference cannot be resolved, or nothing.
    std::function<std::optional<std::string>()> resolve;
};

class RepositoryParser {
public:
    HostRepository read(const std::string& folder);

private:
    enum class Section { none, cluster, class_body, feature };
    using Handler = void (RepositoryParser::*)(std::string_view rest);

    void read_file(const std::string& path);
    void parse_line(std::string_view line);
    void resolve();
    void link_heirs();
    void build_universes();

    [[noreturn]] void fail(const Where& where, const std::string& reason) const;
    [[noreturn]] void fail(const std::string& reason) const { fail(where_, reason); }
    std::string name(std::string_view rest) const;
    std::vector<std::string> words(std::string_view rest, std::size_t count) const;
    void no_value(std::string_view rest) const;
    void set_once(Text& field, std::string_view value) const;
    void later(std::function<std::optional<std::string>()> resolve);
    HostClass& current_class() const;
    HostFeature& current_feature() const;
    QNAPI_PARENT_DSC& current_parent() const;
    std::shared_ptr<XLNK_GUID> guid(std::string_view rest) const;

    void header(std::string_view rest, std::uint8_t flags);
    void project(std::string_view rest) { header(rest, project_flags); }
    void library(std::string_view rest) { header(rest, library_flags); }
    void cluster(std::string_view rest) { header(rest, cluster_flags); }
    void path(std::string_view rest);
    void uses(std::string_view rest);
    void root(std::string_view rest);
    void executable(std::string_view rest);

    void class_line(std::string_view rest);
    void class_flag(std::string_view rest, int bit);
    void class_deferred(std::string_view rest) { class_flag(rest, 0); }
    void class_expanded(std::string_view rest) { class_flag(rest, 1); }
    void class_separate(std::string_view rest) { class_flag(rest, 6); }
    void file(std::string_view rest);
    void generic(std::string_view rest);
    void actual(std::string_view rest);
    void creator(std::string_view rest);
    void inherit(std::string_view rest);
    void rename(std::string_view rest);
    void export_clause(std::string_view rest);
    void undefine(std::string_view rest) { append_words(current_parent().undefine_clause, rest); }
    void redefine(std::string_view rest) { append_words(current_parent().redefine_clause, rest); }
    void select(std::string_view rest) { append_words(current_parent().select_clause, rest); }
    void append_words(ArrayRef<Text>& clause, std::string_view rest);
    void inherited(std::string_view rest);
    void progid(std::string_view rest);
    void clsid(std::string_view rest) { current_class().clsid = guid(rest); }
    void iid(std::string_view rest) { current_class().iid = guid(rest); }
    void flat(std::string_view rest) { current_class().flat_lines.emplace_back(rest); }
    void class_short(std::string_view rest) { current_class().short_lines.emplace_back(rest); }

    void feature(std::string_view rest);
    void feature_flag(std::string_view rest, int bit);
    void attribute(std::string_view rest) { feature_flag(rest, 0); }
    void constant(std::string_view rest) { feature_flag(rest, 1); }
    void once(std::string_view rest) { feature_flag(rest, 2); }
    void frozen(std::string_view rest) { feature_flag(rest, 3); }
    void feature_deferred(std::string_view rest) { feature_flag(rest, 4); }
    void external(std::string_view rest) { feature_flag(rest, 5); }
    void source(std::string_view rest) { set_once(current_feature().full->src_name, name(rest)); }
    void type(std::string_view rest);
    void argument(std::string_view rest);
    void offset(std::string_view rest);
    void client(std::string_view rest);
    void value(std::string_view rest) { set_once(current_feature().full->constant_value, rest); }
    void doc(std::string_view rest);
    void feature_short(std::string_view rest) { current_feature().short_lines.emplace_back(rest); }

    static const std::unordered_map<std::string_view, Handler>& handlers(Section section);

    HostRepository repository_;
    std::vector<Pending> pending_;
    Where where_;
    Section section_ = Section::none;
    HostCluster* cluster_ = nullptr;
    HostClass* class_ = nullptr;
    HostFeature* feature_ = nullptr;
    std::unordered_set<const HostCluster*> rooted_;
};

const std::unordered_map<std::string_view, RepositoryParser::Handler>& RepositoryParser::handlers(Section section) {
    static const std::unordered_map<std::string_view, Handler> none{
        {"project", &RepositoryParser::project},
        {"library", &RepositoryParser::library},
        {"cluster", &RepositoryParser::cluster},
    };
    static const std::unordered_map<std::string_view, Handler> cluster{
        {"path", &RepositoryParser::path},
        {"uses", &RepositoryParser::uses},
        {"root", &RepositoryParser::root},
        {"executable", &RepositoryParser::executable},
        {"class", &RepositoryParser::class_line},
    };
    static const std::unordered_map<std::string_view, Handler> class_body{
        {"deferred", &RepositoryParser::class_deferred},
        {"expanded", &RepositoryParser::class_expanded},
        {"separate", &RepositoryParser::class_separate},
        {"file", &RepositoryParser::file},
        {"generic", &RepositoryParser::generic},
        {"actual", &RepositoryParser::actual},
        {"creator", &RepositoryParser::creator},
        {"inherit", &RepositoryParser::inherit},
        {"rename", &RepositoryParser::rename},
        {"export", &RepositoryParser::export_clause},
        {"undefine", &RepositoryParser::undefine},
        {"redefine", &RepositoryParser::redefine},
        {"select", &RepositoryParser::select},
        {"inherited", &RepositoryParser::inherited},
        {"progid", &RepositoryParser::progid},
        {"clsid", &RepositoryParser::clsid},
        {"iid", &RepositoryParser::iid},
        {"flat", &RepositoryParser::flat},
        {"short", &RepositoryParser::class_short},
        {"class", &RepositoryParser::class_line},
        {"feature", &RepositoryParser::feature},
    };
    static const std::unordered_map<std::string_view, Handler> feature{
        {"attribute", &RepositoryParser::attribute},
        {"constant", &RepositoryParser::constant},
        {"once", &RepositoryParser::once},
        {"frozen", &RepositoryParser::frozen},
        {"deferred", &RepositoryParser::feature_deferred},
        {"external", &RepositoryParser::external},
        {"source", &RepositoryParser::source},
        {"type", &RepositoryParser::type},
        {"argument", &RepositoryParser::argument},
        {"offset", &RepositoryParser::offset},
        {"client", &RepositoryParser::client},
        {"value", &RepositoryParser::value},
        {"doc", &RepositoryParser::doc},
        {"short", &RepositoryParser::feature_short},
        {"class", &RepositoryParser::class_line},
        {"feature", &RepositoryParser::feature},
    };
    switch (section) {
        case Section::none:
            return none;
        case Section::cluster:
            return cluster;
        case Section::class_body:
            return class_body;
        case Section::feature:
            return feature;
    }
    return none;
}

HostRepository RepositoryParser::read(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) throw RepositoryError(folder + ": no such folder");
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".qnr" && entry.is_regular_file(error)) paths.push_back(entry.path().string());
    }
    if (error) throw RepositoryError(folder + ": " + error.message());
    std::ranges::sort(paths);
    for (const auto& path : paths) read_file(path);
    resolve();
    link_heirs();
    build_universes();
    return std::move(repository_);
}

void RepositoryParser::read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RepositoryError(path + ": cannot be read");
    where_ = {std::make_shared<const std::string>(path), 0};
    section_ = Section::none;
    cluster_ = nullptr;
    class_ = nullptr;
    feature_ = nullptr;
    for (std::string line; files::read_line(in, line);) {
        ++where_.line;
        parse_line(line);
    }
    if (in.bad()) throw RepositoryError(path + ": cannot be read");
    if (!cluster_) fail({where_.file, 1}, "the file describes no cluster");
}

void RepositoryParser::parse_line(std::string_view line) {
    line = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    if (line.empty() || line.front() == '#') return;
    const std::size_t blank = line.find(' ');
    const std::string_view keyword = line.substr(0, blank);
    const std::string_view rest = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    const auto& known = handlers(section_);
    const auto found = known.find(keyword);
    if (found != known.end()) return (this->*found->second)(rest);
    if (section_ == Section::none) fail("a cluster must come first: project, library or cluster");
    if (handlers(Section::none).contains(keyword)) fail("one cluster per file");
    fail("unknown or misplaced line \"" + std::string(keyword) + "\"");
}

void RepositoryParser::fail(const Where& where, const std::string& reason) const {
    throw RepositoryError(*where.file + ":" + std::to_string(where.line) + ": " + reason);
}

std::string RepositoryParser::name(std::string_view rest) const {
    const std::string_view value = trimmed(rest);
    if (value.empty()) fail("a name is missing");
    return std::string(value);
}

std::vector<std::string> RepositoryParser::words(std::string_view rest, std::size_t count) const {
    auto found = words_of(rest);
    if (found.size() != count) fail("expected " + std::to_string(count) + " words");
    return found;
}

void RepositoryParser::no_value(std::string_view rest) const {
    if (!trimmed(rest).empty()) fail("this line takes no value");
}

void RepositoryParser::set_once(Text& field, std::string_view value) const {
    if (field) fail("said twice");
    field = std::string(value);
}

void RepositoryParser::later(std::function<std::optional<std::string>()> resolve) {
    pending_.push_back({where_, std::move(resolve)});
}

HostClass& RepositoryParser::current_class() const {
    return *class_;
}

HostFeature& RepositoryParser::current_feature() const {
    return *feature_;
}

QNAPI_PARENT_DSC& RepositoryParser::current_parent() const {
    const auto& parents = class_->full->parents->items;
    if (parents.empty()) fail("a parent clause line needs an inherit line before it");
    return *parents.back();
}

std::shared_ptr<XLNK_GUID> RepositoryParser::guid(std::string_view rest) const {
    const std::u16string text = text::utf8_to_utf16(trimmed(rest));
    GUID value{};
    if (CLSIDFromString(text.c_str(), &value) != S_OK)
        fail("not a GUID in braces");
    std::array<std::uint8_t, 8> data4{};
    std::ranges::copy(value.Data4, data4.begin());
    return std::make_shared<XLNK_GUID>(value.Data1, value.Data2, value.Data3, data4);
}

void RepositoryParser::header(std::string_view rest, std::uint8_t flags) {
    const std::string cluster_name = name(rest);
    auto cluster = std::make_unique<HostCluster>();
    cluster->dsc = std::make_shared<QNAPI_CLUSTER_DSC>(cluster_name, std::nullopt, flags);
    cluster->full = std::make_shared<QNAPI_FULL_CLUSTER_DSC>();
    cluster->full->classes = qnapi::make_array<std::shared_ptr<QNAPI_CLASS_DSC>>();
    if (flags == project_flags) cluster->project = std::make_shared<QNAPI_PROJECT_DSC>();
    if (flags == library_flags) cluster->library = std::make_shared<QNAPI_LIBRARY_DSC>();
    cluster_ = cluster.get();
    if (!repository_.add_cluster(std::move(cluster))) fail("cluster " + cluster_name + " is described twice");
    section_ = Section::cluster;
}

void RepositoryParser::path(std::string_view rest) {
    set_once(cluster_->dsc->path, name(rest));
}

void RepositoryParser::uses(std::string_view rest) {
    HostCluster* user = cluster_;
    later([this, user, used = name(rest)]() -> std::optional<std::string> {
        const auto* found = repository_.cluster(used);
        if (!found) return "no cluster " + used;
        if (found == user) return "a cluster cannot use itself";
        user->uses.push_back(found);
        return std::nullopt;
    });
}

void RepositoryParser::root(std::string_view rest) {
    if (!cluster_->project) fail("only a project has a root class");
    if (!rooted_.insert(cluster_).second) fail("said twice");
    const auto root_words = words(rest, 2);
    later([this, cluster = cluster_, class_name = root_words[0], creation = root_words[1]]() -> std::optional<std::string> {
        const auto* root_class = repository_.find_class(class_name, cluster);
        if (!root_class) return "no class " + class_name;
        const auto* procedure = root_class->own_feature(creation);
        if (!procedure) return "class " + class_name + " has no feature " + creation;
        cluster->project->root_class = root_class->dsc;
        cluster->project->creation_procedure = procedure->dsc;
        return std::nullopt;
    });
}

void RepositoryParser::executable(std::string_view rest) {
    if (!cluster_->project) fail("only a project has an executable");
    set_once(cluster_->project->executable_path, name(rest));
}

void RepositoryParser::class_line(std::string_view rest) {
    const std::string type_name = name(rest);
    auto cls = std::make_unique<HostClass>();
    cls->where = where_;
    cls->cluster = cluster_;
    cls->dsc = std::make_shared<QNAPI_CLASS_DSC>(type_name, cluster_->name(), 0);
    cls->name = class_name_of(type_name);
    if (cls->name.empty()) fail("a class name is missing");
    cls->full = std::make_shared<QNAPI_FULL_CLASS_DSC>();
    auto& full = *cls->full;
    full.features = qnapi::make_array<std::shared_ptr<QNAPI_FEATURE_DSC>>();
    full.inh_features = qnapi::make_array<std::shared_ptr<QNAPI_FEATURE_DSC>>();
    full.creators = qnapi::make_array<std::shared_ptr<QNAPI_FEATURE_DSC>>();
    full.parents = qnapi::make_array<std::shared_ptr<QNAPI_PARENT_DSC>>();
    class_ = cls.get();
    feature_ = nullptr;
    const std::string class_name = cls->name;
    if (!repository_.add_class(*cluster_, std::move(cls))) fail("class " + class_name + " is described twice");
    cluster_->full->classes->items.push_back(class_->dsc);
    section_ = Section::class_body;
}

void RepositoryParser::class_flag(std::string_view rest, int bit) {
    no_value(rest);
    class_->full->flags |= std::int32_t{1} << bit;
}

void RepositoryParser::file(std::string_view rest) {
    set_once(class_->full->path, name(rest));
}

void RepositoryParser::generic(std::string_view rest) {
    const auto parts = words_of(rest);
    if (parts.size() != 1 && (parts.size() != 3 || parts[1] != "->")) fail("expected a name, or a name, -> and a class");
    auto generic = std::make_shared<QNAPI_FORMAL_GENERIC_DSC>();
    generic->name = parts[0];
    append(class_->full->constraint, generic);
    if (parts.size() == 1) return;
    later([this, generic, cluster = cluster_, bound = parts[2]]() -> std::optional<std::string> {
        const auto* found = repository_.find_class(bound, cluster);
        if (!found) return "no class " + bound;
        generic->constraint = found->dsc;
        return std::nullopt;
    });
}

void RepositoryParser::actual(std::string_view rest) {
    append(class_->full->factual_generics, std::make_shared<QNAPI_TYPE_DSC>(name(rest), 0));
}

void RepositoryParser::creator(std::string_view rest) {
    later([cls = class_, feature_name = name(rest)]() -> std::optional<std::string> {
        const auto* found = cls->own_feature(feature_name);
        if (!found) return "class " + cls->name + " has no feature " + feature_name;
        cls->full->creators->items.push_back(found->dsc);
        return std::nullopt;
    });
}

void RepositoryParser::inherit(std::string_view rest) {
    auto parent = std::make_shared<QNAPI_PARENT_DSC>();
    class_->full->parents->items.push_back(parent);
    later([this, parent, cls = class_, type_name = name(rest)]() -> std::optional<std::string> {
        const auto* found = repository_.find_class(type_name, cls->cluster);
        if (!found) return "no class " + class_name_of(type_name);
        parent->class_type = found->dsc;
        cls->parents.push_back(found);
        return std::nullopt;
    });
}

void RepositoryParser::rename(std::string_view rest) {
    const auto names = words(rest, 2);
    auto pair = std::make_shared<QNAPI_RENAME_DSC>();
    pair->old_name = names[0];
    pair->new_name = names[1];
    append(current_parent().rename_clause, pair);
}

void RepositoryParser::export_clause(std::string_view rest) {
    const auto lists = words(rest, 2);
    auto clause = std::make_shared<QNAPI_EXPORT_DSC>();
    for (auto [list, target] : {std::pair{lists[0], &clause->clients}, std::pair{lists[1], &clause->features}}) {
        for (std::size_t start = 0;;) {
            const std::size_t comma = list.find(',', start);
            append<Text>(*target, list.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    append(current_parent().export_clause, clause);
}

void RepositoryParser::append_words(ArrayRef<Text>& clause, std::string_view rest) {
    const auto names = words_of(rest);
    if (names.empty()) fail("a name is missing");
    for (const auto& word : names) append<Text>(clause, word);
}

void RepositoryParser::inherited(std::string_view rest) {
    const auto names = words(rest, 2);
    later([this, cls = class_, origin = names[0], feature_name = names[1]]() -> std::optional<std::string> {
        const auto* origin_class = repository_.find_class(origin, cls->cluster);
        if (!origin_class) return "no class " + origin;
        const auto* found = origin_class->own_feature(feature_name);
        if (!found) return "class " + origin + " has no feature " + feature_name;
        cls->inherited.push_back(found);
        cls->full->inh_features->items.push_back(found->dsc);
        return std::nullopt;
    });
}

void RepositoryParser::progid(std::string_view rest) {
    set_once(class_->progid, name(rest));
}

void RepositoryParser::feature(std::string_view rest) {
    const std::string final_name = name(rest);
    if (class_->own_feature(final_name)) fail("feature " + final_name + " is described twice");
    auto host_feature = std::make_unique<HostFeature>();
    host_feature->dsc = std::make_shared<QNAPI_FEATURE_DSC>(final_name, class_->dsc);
    host_feature->full = std::make_shared<QNAPI_FULL_FEATURE_DSC>();
    class_->full->features->items.push_back(host_feature->dsc);
    feature_ = host_feature.get();
    class_->features.push_back(std::move(host_feature));
    section_ = Section::feature;
}

void RepositoryParser::feature_flag(std::string_view rest, int bit) {
    no_value(rest);
    feature_->full->flags |= std::int32_t{1} << bit;
}

void RepositoryParser::type(std::string_view rest) {
    if (feature_->full->type) fail("said twice");
    feature_->full->type = std::make_shared<QNAPI_TYPE_DSC>(name(rest), 0);
}

void RepositoryParser::argument(std::string_view rest) {
    const std::string_view text = trimmed(rest);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) fail("expected a name and a type");
    auto entity = std::make_shared<QNAPI_ENTITY_DSC>();
    entity->name = std::string(text.substr(0, blank));
    entity->type = std::make_shared<QNAPI_TYPE_DSC>(name(text.substr(blank)), 0);
    append(feature_->full->arguments, entity);
}

void RepositoryParser::offset(std::string_view rest) {
    const std::string_view text = trimmed(rest);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) fail("not a 32-bit number");
    feature_->full->offset = value;
}

void RepositoryParser::client(std::string_view rest) {
    auto& exports = feature_->full->exports;
    if (!exports) exports = qnapi::make_array<std::shared_ptr<QNAPI_CLASS_DSC>>();
    later([this, exports, cluster = cluster_, class_name = name(rest)]() -> std::optional<std::string> {
        const auto* found = repository_.find_class(class_name, cluster);
        if (!found) return "no class " + class_name;
        exports->items.push_back(found->dsc);
        return std::nullopt;
    });
}

void RepositoryParser::doc(std::string_view rest) {
    Text& comment = feature_->full->doc;
    comment = comment ? *comment + "\n" + std::string(rest) : std::string(rest);
}

void RepositoryParser::resolve() {
    for (const auto& reference : pending_)
        if (const auto reason = reference.resolve()) fail(reference.where, *reason);
}

void RepositoryParser::link_heirs() {
    if (const HostClass* cyclic = repository_.link_heirs())
        fail(cyclic->where, "class " + cyclic->name + " inherits from itself");
}

// A project or library reaches its own cluster and those it uses, with all their classes.
void RepositoryParser::build_universes() {
    for (const auto& cluster : repository_.clusters()) {
        auto clusters = qnapi::make_array<std::shared_ptr<QNAPI_CLUSTER_DSC>>();
        auto classes = qnapi::make_array<std::shared_ptr<QNAPI_CLASS_DSC>>();
        std::vector<const HostCluster*> reached{cluster.get()};
        reached.insert(reached.end(), cluster->uses.begin(), cluster->uses.end());
        for (const auto* member : reached) {
            clusters->items.push_back(member->dsc);
            for (const auto& cls : member->classes) classes->items.push_back(cls->dsc);
        }
        if (cluster->project) {
            cluster->project->clusters = clusters;
            cluster->project->classes = classes;
        }
        if (cluster->library) {
            cluster->library->clusters = clusters;
            cluster->library->classes = classes;
        }
    }
}

}  // namespace

HostRepository read_repository(const std::string& folder) {
    return RepositoryParser().read(folder);
}

}  // namespace qnhost
