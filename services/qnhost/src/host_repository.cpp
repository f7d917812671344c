/*
 * Stores clusters and their classes, finds them by name and walks the inheritance between them.
 * Clusters own their classes, and the indexes and parent lists hold plain pointers to them.
 * add_class numbers the classes across the whole repository, and number_of turns that number into
 * a position in the per-class tables. link_heirs has to run once the classes and their parents are
 * in place, since descendants reads the heirs it collects.
 */
#include "host_repository.h"

#include <algorithm>
#include <unordered_set>

namespace qnhost {
namespace {

// Removes spaces only, not tabs, and gives an empty view for a text of nothing but spaces. The
// result points into the text passed in.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

template <class T>
T found_in(const NameIndex<T>& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

// Descriptors count from 1 and tables from 0. It holds only for a class that add_class has
// numbered.
std::size_t number_of(const HostClass& cls) { return static_cast<std::size_t>(cls.dsc->index) - 1; }

// Each class reached from the start through `next`, once, in the order a breadth-first walk
// meets it; the start itself only when a path leads back to it.
template <class Next>
std::vector<const HostClass*> reached_from(const HostClass& start, Next next) {
    std::vector<const HostClass*> reached;
    std::unordered_set<const HostClass*> seen;
    const auto visit = [&](const HostClass& from) {
        for (const HostClass* each : next(from))
            if (seen.insert(each).second) reached.push_back(each);
    };
    visit(start);
    // The result doubles as the queue: visit appends to it during the loop. Hence the index, as
    // growth would invalidate iterators.
    for (std::size_t index = 0; index < reached.size(); ++index) visit(*reached[index]);
    return reached;
}

// Whether each class lies on a cycle of the parent relation: the classes of one strongly
// connected component of more than one, or a class that is its own parent. Tarjan's algorithm,
// kept iterative so that a long chain of heirs cannot exhaust the stack.
std::vector<bool> on_cycles(const std::vector<const HostClass*>& numbered) {
    constexpr std::size_t unvisited = static_cast<std::size_t>(-1);
    const std::size_t count = numbered.size();
    std::vector<std::size_t> order(count, unvisited);
    // The lowest visit number found so far to be reachable from the class through classes still on
    // the stack.
    std::vector<std::size_t> low(count, 0);
    std::vector<bool> on_stack(count, false);
    std::vector<bool> cyclic(count, false);
    std::vector<std::size_t> stack;
    struct Frame {
        std::size_t node;
        // Where to go on in the list of parents once the walk comes back to this class.
        std::size_t next_parent;
    };
    std::vector<Frame> frames;
    std::size_t visited = 0;
    const auto enter = [&](std::size_t node) {
        order[node] = low[node] = visited++;
        stack.push_back(node);
        on_stack[node] = true;
        frames.push_back({node, 0});
    };
    for (std::size_t root = 0; root < count; ++root) {
        if (order[root] != unvisited) continue;
        enter(root);
        while (!frames.empty()) {
            const std::size_t node = frames.back().node;
            const auto& parents = numbered[node]->parents;
            if (frames.back().next_parent < parents.size()) {
                // The step to the next parent is taken before enter can add a frame, because that
                // may move the frames in memory.
                const std::size_t parent = number_of(*parents[frames.back().next_parent++]);
                // A class that is its own parent can form a component of one, which the size test
                // below would miss.
                if (parent == node) cyclic[node] = true;
                // A visited parent counts only while it is on the stack; one already taken off
                // belongs to a finished component and must not lower the number.
                if (order[parent] == unvisited) enter(parent);
                else if (on_stack[parent]) low[node] = std::min(low[node], order[parent]);
                continue;
            }
            frames.pop_back();
            // The frame now on top is the class this one was entered from, so what was reachable
            // from here is reachable from there.
            if (!frames.empty()) low[frames.back().node] = std::min(low[frames.back().node], low[node]);
            // A lower number means that the component began at an earlier class, so this one waits
            // on the stack until that class is done.
            if (low[node] != order[node]) continue;
            // The component is the node and what lies above it on the stack.
            const auto first = std::find(stack.rbegin(), stack.rend(), node).base() - 1;
            // If classes 0 and 1 are each other's parent, 1 ends with low 0 and order 1 and stays
            // on the stack. Then 0 ends with both equal to 0, takes off two members, and both are
            // marked.
            const bool component_cycles = stack.end() - first > 1;
            for (auto member = first; member != stack.end(); ++member) {
                on_stack[*member] = false;
                if (component_cycles) cyclic[*member] = true;
            }
            stack.erase(first, stack.end());
        }
    }
    return cyclic;
}

}  // namespace

// Reduces a type to the name of its class: " expanded LIST [INTEGER]" gives "LIST". Without a
// bracket the whole rest is the name.
std::string class_name_of(std::string_view type_name) {
    constexpr std::string_view expanded = "expanded ";
    type_name = trimmed(type_name);
    if (type_name.starts_with(expanded)) type_name.remove_prefix(expanded.size());
    return std::string(trimmed(type_name.substr(0, type_name.find('['))));
}

std::vector<const HostClass*> ancestors_of(const HostClass& cls) {
    return reached_from(cls, [](const HostClass& from) -> const auto& { return from.parents; });
}

bool conforms(const HostClass& other, const HostClass& type) {
    // Needed on its own, since a class is not among its ancestors unless it lies on a cycle.
    if (&other == &type) return true;
    const auto ancestors = ancestors_of(other);
    return std::ranges::find(ancestors, &type) != ancestors.end();
}

const HostFeature* HostClass::own_feature(std::string_view final_name) const {
    for (const auto& feature : features)
        if (feature->dsc->name == final_name) return feature.get();
    return nullptr;
}

const std::string& HostCluster::name() const {
    // Requires the descriptor to have a name; add_cluster already relies on it.
    return *dsc->name;
}

const HostClass* HostCluster::class_named(std::string_view name) const {
    return found_in(class_names_, name);
}

bool HostRepository::add_cluster(std::unique_ptr<HostCluster> cluster) {
    // On a duplicate name nothing is stored and the cluster passed in is destroyed. The pointer
    // kept here stays valid after the move below, which hands over ownership but leaves the object
    // where it is.
    if (!cluster_names_.try_emplace(cluster->name(), cluster.get()).second) return false;
    clusters_.push_back(std::move(cluster));
    return true;
}

bool HostRepository::add_class(HostCluster& cluster, std::unique_ptr<HostClass> cls) {
    if (!cluster.class_names_.try_emplace(cls->name, cls.get()).second) return false;
    // Keeps the first class added under a name. A later one of the same name in another cluster is
    // found only through that cluster.
    first_classes_.try_emplace(cls->name, cls.get());
    // Must be set before the class is added to numbered_, so that the first gets 1 and sits at
    // position 0.
    cls->dsc->index = static_cast<std::int32_t>(numbered_.size() + 1);
    numbered_.push_back(cls.get());
    cluster.classes.push_back(std::move(cls));
    return true;
}

const HostClass* HostRepository::link_heirs() {
    // Starts from empty lists, so a second call does not add heirs twice.
    heirs_.assign(numbered_.size(), {});
    for (const HostClass* cls : numbered_)
        for (const HostClass* parent : cls->parents) heirs_[number_of(*parent)].push_back(cls);
    const std::vector<bool> cyclic = on_cycles(numbered_);
    // The result is the class on a cycle that was added first, or null when there is no cycle.
    const auto first = std::ranges::find(cyclic, true);
    return first == cyclic.end() ? nullptr : numbered_[static_cast<std::size_t>(first - cyclic.begin())];
}

const HostCluster* HostRepository::cluster(std::string_view name) const {
    return found_in(cluster_names_, name);
}

const HostClass* HostRepository::find_class(std::string_view type_name, const HostCluster* from) const {
    const std::string name = class_name_of(type_name);
    // The class's own cluster goes first, then those it uses in their order, and last the whole
    // repository; the first match wins.
    if (from) {
        if (const auto* found = from->class_named(name)) return found;
        for (const auto* used : from->uses)
            if (const auto* found = used->class_named(name)) return found;
    }
    return found_in(first_classes_, name);
}

const HostClass* HostRepository::find_class(const QNAPI_CLASS_DSC& dsc) const {
    if (!dsc.name) return nullptr;
    if (!dsc.cluster) return find_class(*dsc.name);
    // A descriptor that names its cluster is looked up there alone, with no fall-back to a class
    // of that name elsewhere.
    const auto* named = cluster(*dsc.cluster);
    return named ? named->class_named(class_name_of(*dsc.name)) : nullptr;
}

const HostFeature* HostRepository::find_feature(const QNAPI_FEATURE_DSC& dsc) const {
    const auto* cls = dsc.class_dsc ? find_class(*dsc.class_dsc) : nullptr;
    if (!cls || !dsc.name) return nullptr;
    // A feature of the class itself wins over an inherited one of the same name.
    if (const auto* own = cls->own_feature(*dsc.name)) return own;
    for (const auto* inherited : cls->inherited)
        if (inherited->dsc->name == dsc.name) return inherited;
    return nullptr;
}

const HostClass* HostRepository::class_of_type(std::string_view type_name, const HostClass* context) const {
    const std::string name = class_name_of(type_name);
    const auto& generics = context ? context->full->constraint : nullptr;
    if (generics) {
        // A generic parameter hides a class of the same name and stands for its constraint;
        // without a constraint there is no class to give.
        for (const auto& generic : generics->items)
            if (generic && generic->name == name) return generic->constraint ? find_class(*generic->constraint) : nullptr;
    }
    return find_class(name, context ? context->cluster : nullptr);
}

std::vector<const HostClass*> HostRepository::descendants(const HostClass& cls) const {
    auto found = reached_from(cls, [this](const HostClass& from) -> const auto& { return heirs_[number_of(from)]; });
    // The walk yields heirs generation by generation; sorting by number puts them in the order
    // they were added.
    std::ranges::sort(found, {}, [](const HostClass* each) { return each->dsc->index; });
    return found;
}

std::shared_ptr<QNAPI_FULL_CLASS_DSC> HostRepository::full_class(const HostClass& cls) const {
    const auto descriptors = [](const std::vector<const HostClass*>& classes) {
        auto array = qnapi::make_array<std::shared_ptr<QNAPI_CLASS_DSC>>();
        array->items.reserve(classes.size());
        for (const HostClass* each : classes) array->items.push_back(each->dsc);
        return array;
    };
    // Works on a copy, so the stored descriptor stays as it is and the two lists are worked out
    // anew at each call.
    auto full = std::make_shared<QNAPI_FULL_CLASS_DSC>(*cls.full);
    full->ancestors = descriptors(ancestors_of(cls));
    full->descendants = descriptors(descendants(cls));
    return full;
}

}  // namespace qnhost
