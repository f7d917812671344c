/*
 * Holds one project being generated: its name, folder, target kind, root class and a sorted list
 * of clusters. Classes other than the root are reached through their clusters, so adding, changing
 * or deleting a class means finding the cluster by name and passing the class on. Name, folder and
 * target should be set before reset_root, because it builds the root class from the target and
 * gives it a cluster made from the name and folder. Generation checks names first, then makes the
 * folder, lets each cluster generate, and ends with the debug and final project files. Problems go
 * to the message server shared through the model server, and generate counts them there.
 */
#include "model/ews_project.h"

#include "model/ews_class_new.h"
#include "model/ews_cluster_new.h"
#include "model/ews_coclass_base.h"
#include "model/ews_coclass_control.h"
#include "model/ews_com_dll_root_class.h"
#include "model/ews_interface_base.h"
#include "model/ews_model_server.h"

#include "eiffel/reserved_words.h"
#include "files/text_lines.h"

#include <algorithm>
#include <utility>

namespace {

const std::string separator(52, '-');

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return EWS_MODEL_SERVER::get_comparable_name(a) == EWS_MODEL_SERVER::get_comparable_name(b);
}

}  // namespace

EWS_PROJECT::EWS_PROJECT(EWS_MODEL_SERVER& server) : server_(server), name_(EWS_MODEL_SERVER::long_name("New Project")) {}

EWS_PROJECT::~EWS_PROJECT() {
    // The copy keeps the clusters alive while their classes are cleared. The root's cluster is
    // added because it may not be in the list; if it is null, the cast below skips it.
    std::vector<ClusterRef> held = clusters_;
    if (root_) held.push_back(root_->cluster());
    // Classes the project removed still hold their cluster, so the clusters let go instead.
    for (const ClusterRef& cluster : held)
        if (auto made = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(cluster)) made->clear_classes();
}

EWS_MODEL_SERVER& EWS_PROJECT::server() const {
    return server_;
}

const std::string& EWS_PROJECT::name() const {
    return name_;
}

void EWS_PROJECT::set_name(const std::string& name) {
    name_ = EWS_MODEL_SERVER::long_name(name);
}

const std::string& EWS_PROJECT::path() const {
    return path_;
}

void EWS_PROJECT::set_path(std::string path) {
    // The project's own cluster lives in the project folder, so it moves along; otherwise the
    // root class would still be written into the folder given first.
    auto own = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(get_cluster(name_));
    // The cluster moves only while it still sits in the project's old folder; one that was given
    // another folder stays there. The comparison needs the old value, so path_ is replaced last,
    // and path is copied here before it is moved from.
    if (own && own->path() == EWS_MODEL_SERVER::absolute_path(path_)) own->set_path(path);
    path_ = std::move(path);
}

int EWS_PROJECT::target() const {
    return target_;
}

void EWS_PROJECT::set_target(int target) {
    target_ = target;
}

const std::shared_ptr<EWS_ROOT_CLASS>& EWS_PROJECT::root() const {
    return root_;
}

std::vector<EWS_LIB>& EWS_PROJECT::used_libraries() {
    return used_libraries_;
}

const std::vector<ClusterRef>& EWS_PROJECT::clusters() const {
    return clusters_;
}

bool EWS_PROJECT::is_valid() const {
    return !name_.empty() && !path_.empty() && EWS_MODEL_SERVER::is_identifier(name_);
}

// Returns the message for the first obstacle found, or nullopt when the name can be used. The
// libraries come from the caller and are not read from used_libraries_, so a name can be tested
// against libraries the project has not taken up.
std::optional<std::string> EWS_PROJECT::name_refusal(const std::vector<EWS_LIB>& libraries) const {
    const std::string named = "The project name '" + name_ + "' ";
    if (eiffel::is_reserved_word(name_)) return named + "is a reserved word of Eiffel, which cannot name the system. Choose another name.";
    for (const EWS_LIB& lib : libraries) {
        for (const ClusterRef& cluster : lib.clusters()) {
            if (!same_ignoring_case(cluster->name(), name_)) continue;
            return named + "is the name of the cluster '" + cluster->name() + "' of the library '" + lib.name() +
                   "': the project's own cluster would keep that cluster out of the project. Choose another name.";
        }
    }
    return std::nullopt;
}

std::string EWS_PROJECT::exe_name() const {
    return name_;
}

// A target outside the four cases gives empty text instead of an error, and that text goes into
// the TARGET variable of the project files.
std::string EWS_PROJECT::esd_target() const {
    switch (target_) {
    case ews_target_exe_console: return "exe console";
    case ews_target_exe_window: return "exe windows";
    case ews_target_dll: return "dll";
    case ews_target_com: return "com";
    default: return "";
    }
}

// Makes the kind of root class follow the target. With a com target, each call after the first
// builds a fresh root; with another target, the root is replaced only if it is a COM one. Going
// from exe console to dll therefore keeps the present root object, while going from com to dll
// swaps it.
void EWS_PROJECT::reset_root() {
    if (!root_) {
        if (target_ == ews_target_com) {
            root_ = std::make_shared<EWS_COM_DLL_ROOT_CLASS>(*this);
        } else {
            root_ = std::make_shared<EWS_ROOT_CLASS>(*this);
        }
        add_class(root_);
        return;
    }
    if (target_ == ews_target_com) {
        replace_root(std::make_shared<EWS_COM_DLL_ROOT_CLASS>(*this));
    } else if (std::dynamic_pointer_cast<EWS_COM_DLL_ROOT_CLASS>(root_)) {
        replace_root(std::make_shared<EWS_ROOT_CLASS>(*this));
    }
}

void EWS_PROJECT::replace_root(std::shared_ptr<EWS_ROOT_CLASS> new_root) {
    // root_ changes first, so the code below sees the new root there, while the local pointer
    // keeps the former one alive until it has been taken out.
    const std::shared_ptr<EWS_ROOT_CLASS> former = std::exchange(root_, std::move(new_root));
    const ClusterRef former_cluster = former->cluster();
    // With equal cluster names the listed cluster is asked to swap the class itself, and the
    // cluster list stays as it is.
    if (former_cluster && former_cluster->name() == root_->cluster()->name()) {
        change_class(root_);
        return;
    }
    // After a rename the new root belongs to another cluster than the one holding the former.
    delete_class(former);
    // Drops the old cluster only if the former root was its last class. After a rename from A to
    // B, cluster A goes when empty but stays if other classes live in it. The find cannot miss,
    // since get_cluster took the pointer from this same list.
    if (const ClusterRef emptied = former_cluster ? get_cluster(former_cluster->name()) : nullptr;
        emptied && emptied->classes().empty())
        clusters_.erase(std::find(clusters_.begin(), clusters_.end(), emptied));
    add_class(root_);
}

// Gives the listed cluster that bears the project's name, or else a new one in the project folder.
// The new one is not listed here; that happens when add_class receives a class that holds it.
ClusterRef EWS_PROJECT::root_cluster() {
    if (auto cluster = get_cluster(name_)) return cluster;
    return std::make_shared<EWS_CLUSTER_NEW>(server_, name_, path_);
}

// Keeps the list sorted and its names unique, which the lookups by name rely on. A second cluster
// of the same name is dropped: with an error message if it is an EWS_CLUSTER_NEW, silently
// otherwise. The cluster must not be null.
void EWS_PROJECT::add_cluster(ClusterRef cluster) {
    if (get_cluster(cluster->name())) {
        if (std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(cluster))
            server_.messages().pm().error(MESSAGE_CODE::cluster_exists, {cluster->name()});
        return;
    }
    auto place = std::upper_bound(clusters_.begin(), clusters_.end(), cluster,
                                  [](const ClusterRef& a, const ClusterRef& b) { return *a < *b; });
    clusters_.insert(place, std::move(cluster));
}

// The position counts in the order clusters() returns and must be less than its size. Adding a
// cluster can shift later positions, so take it from the current list.
void EWS_PROJECT::delete_cluster(std::size_t position) {
    clusters_.erase(clusters_.begin() + static_cast<std::ptrdiff_t>(position));
}

ClusterRef EWS_PROJECT::get_cluster(const std::string& name) const {
    for (const auto& cluster : clusters_)
        if (cluster->name() == name) return cluster;
    return nullptr;
}

bool EWS_PROJECT::has_class(const EWS_CLASS_BASE& c) const {
    return get_class(c.name()) != nullptr;
}

// Searches the clusters in their sorted order and returns the first match, so a class in an
// earlier cluster hides one of the same name in a later cluster. Null means no cluster has it.
ClassRef EWS_PROJECT::get_class(const std::string& name) const {
    for (const auto& cluster : clusters_)
        if (auto found = cluster->get_class(name)) return found;
    return nullptr;
}

// Takes in only an EWS_CLASS_NEW that has a cluster; a null pointer or another kind of class is
// ignored.
void EWS_PROJECT::add_class(ClassRef c) {
    auto written = std::dynamic_pointer_cast<EWS_CLASS_NEW>(c);
    if (!written || !written->cluster()) return;
    // This search is by identity, while add_cluster refuses by name. A different cluster object
    // with a listed name thus goes through add_cluster's refusal, and the class then joins the
    // listed cluster, provided that one is an EWS_CLUSTER_NEW.
    if (std::find(clusters_.begin(), clusters_.end(), written->cluster()) == clusters_.end())
        add_cluster(written->cluster());
    auto cluster = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(get_cluster(written->cluster()->name()));
    if (!cluster) return;
    // The class's file lands where the cluster that lists it is created.
    written->take_cluster(cluster);
    cluster->add_class(std::move(c));
}

// Unlike add_class, this lists no cluster: if none of that name is present, the call does nothing.
void EWS_PROJECT::change_class(ClassRef c) {
    auto written = std::dynamic_pointer_cast<EWS_CLASS_NEW>(c);
    if (!written || !written->cluster()) return;
    if (auto cluster = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(get_cluster(written->cluster()->name())))
        cluster->change_class(std::move(c));
}

void EWS_PROJECT::delete_class(ClassRef c) {
    if (!c) return;
    // Runs for any non-null class, even one that no listed cluster holds, and before the class
    // leaves its cluster. The by-value parameter keeps the object alive while the cluster lets go
    // of it.
    c->on_remove();
    auto written = std::dynamic_pointer_cast<EWS_CLASS_NEW>(c);
    if (!written || !written->cluster()) return;
    if (auto cluster = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(get_cluster(written->cluster()->name())))
        cluster->delete_class(*c);
}

void EWS_PROJECT::remove_class(ClassRef c) {
    delete_class(std::move(c));
}

std::vector<std::shared_ptr<EWS_COCLASS_BASE>> EWS_PROJECT::co_classes() const {
    std::vector<std::shared_ptr<EWS_COCLASS_BASE>> result;
    for (const auto& cluster : clusters_) {
        for (auto& coclass : cluster->get_co_classes()) {
            // Inserting at the lower bound keeps the merged list sorted. An equal coclass already
            // there wins, so among duplicates the one from the earliest cluster is returned.
            auto place = std::lower_bound(result.begin(), result.end(), coclass,
                                          [](const auto& a, const auto& b) { return *a < *b; });
            if (place == result.end() || !(**place == *coclass)) result.insert(place, std::move(coclass));
        }
    }
    return result;
}

// Joins the interfaces in cluster order; unlike co_classes it neither sorts them nor drops
// duplicates.
std::vector<std::shared_ptr<EWS_INTERFACE_BASE>> EWS_PROJECT::avalable_interfaces() const {
    std::vector<std::shared_ptr<EWS_INTERFACE_BASE>> result;
    for (const auto& cluster : clusters_)
        for (auto& interface : cluster->get_interfaces()) result.push_back(std::move(interface));
    return result;
}

std::string EWS_PROJECT::esd_clusters() const {
    std::string text;
    for (const auto& cluster : clusters_) files::append_crlf_line(text, cluster->esd_string(server_.tmpl()));
    return text;
}

std::optional<std::string> EWS_PROJECT::get_calback_text() const {
    const auto coclasses = co_classes();
    const bool has_control = std::ranges::any_of(
        coclasses, [](const auto& coclass) { return std::dynamic_pointer_cast<EWS_COCLASS_CONTROL>(coclass) != nullptr; });
    // One control among the coclasses is enough to need the callback, and more of them do not
    // change the text. Without one the template variable gets no value.
    if (!has_control) return std::nullopt;
    return server_.tmpl().get_string("calback.qnt", {{"CLASS_NAME", "XLNK_WINDOWS_SERVER"}, {"CALBACK", "WndProc"}});
}

// Previews the output for the user. The two project file names repeat those in generate_esd_d and
// generate_esd_f and must change together with them; clusters that are not EWS_CLUSTER_NEW are
// left out.
std::string EWS_PROJECT::generating_info() const {
    std::string text;
    files::append_crlf_line(text, separator);
    files::append_crlf_line(text, "The following files will be generated:");
    files::append_crlf_line(text, "");
    files::append_crlf_line(text, separator);
    files::append_crlf_line(text, "The new Eiffel project '" + name_ + "' will be placed");
    files::append_crlf_line(text, "at the '" + EWS_MODEL_SERVER::absolute_path(path_) + "'");
    files::append_crlf_line(text, separator);
    files::append_crlf_line(text,
                            "The debug project file : '" + EWS_MODEL_SERVER::absolute_path(EWS_MODEL_SERVER::full_path(path_, "debug.esd")) + "'");
    files::append_crlf_line(text,
                            "The final project file : '" + EWS_MODEL_SERVER::absolute_path(EWS_MODEL_SERVER::full_path(path_, "final.esd")) + "'");
    files::append_crlf_line(text, separator);
    for (const auto& cluster : clusters_) {
        if (!std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(cluster)) continue;
        text += cluster->generating_info();
        files::append_crlf_line(text, separator);
    }
    return text;
}

// Returns the number of errors added during this run: with 3 counted before and 5 after, the
// result is 2. A single bad name keeps everything from being written, even the project folder.
int EWS_PROJECT::generate([[maybe_unused]] int gen_opt) {
    MESSAGE_SERVER& messages = server_.messages();
    const int before = messages.errors_count();
    if (names_are_valid()) {
        server_.tmpl().make_folder(path_);
        for (const auto& cluster : clusters_) cluster->generate();
        generate_esd_d();
        generate_esd_f();
    }
    return messages.errors_count() - before;
}

// Continues past the first bad name so that each one is reported. Every refusal names the file
// that would have carried the name, with debug.esd standing for the project itself.
bool EWS_PROJECT::names_are_valid() {
    bool valid = true;
    auto refuse = [this, &valid](const std::string& file) {
        server_.messages().pm().error(MESSAGE_CODE::cannot_open_file, {file});
        valid = false;
    };
    if (!EWS_MODEL_SERVER::is_identifier(name_)) refuse(EWS_MODEL_SERVER::full_path(path_, "debug.esd"));
    for (const auto& cluster : clusters_) {
        auto created = std::dynamic_pointer_cast<EWS_CLUSTER_NEW>(cluster);
        if (!created) continue;
        if (!EWS_MODEL_SERVER::is_identifier(created->name())) refuse(created->reg_file_name());
        for (const auto& c : created->classes()) {
            auto written = std::dynamic_pointer_cast<EWS_CLASS_NEW>(c);
            if (written && !EWS_MODEL_SERVER::is_identifier(written->name())) refuse(written->path().value_or(""));
        }
    }
    return valid;
}

void EWS_PROJECT::generate_esd_d() {
    generate_esd("debug_esd.qnt", "debug.esd");
}

void EWS_PROJECT::generate_esd_f() {
    generate_esd("final_esd.qnt", "final.esd");
}

void EWS_PROJECT::generate_esd(const std::string& template_name, const std::string& file_name) {
    // Both a missing root and a root without a creator are allowed; the matching variables are
    // then passed without a value instead of as empty text.
    const FeatureRef creator = root_ ? root_->creator() : nullptr;
    server_.tmpl().write(template_name,
                         {{"EXE_NAME", exe_name()},
                          {"ROOT_NAME", root_ ? std::optional(root_->name()) : std::nullopt},
                          {"CREATOR", creator ? std::optional(creator->name()) : std::nullopt},
                          {"PRJ_NAME", name_},
                          {"CLUSTERS", esd_clusters()},
                          {"CALBACK", get_calback_text()},
                          {"TARGET", esd_target()}},
                         EWS_MODEL_SERVER::full_path(path_, file_name));
}
