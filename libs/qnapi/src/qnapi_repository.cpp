/*
 * Holds the list of known clusters and, beside it, the projects and libraries among them. `load()`
 * fills all three from one command, and `get_cluster()` then searches the sorted cluster list.
 * Which project or library is current is not stored but found by looking for a full descriptor,
 * and the prepare methods use that to close the one in the way before another loads.
 */
#include "qnapi/qnapi_repository.h"

#include "model_lists.h"
#include "qnapi/qnapi_cluster.h"
#include "qnapi/qnapi_library.h"
#include "qnapi/qnapi_project.h"

#include <algorithm>
#include <ranges>

namespace {

// The last item whose full descriptor is loaded; asking `loaded` would load it.
template <class T>
std::shared_ptr<T> last_loaded(const ModelList<T>& list) {
    if (!list) return nullptr;
    // Searches from the back, so the later of two loaded items wins.
    const auto found = std::ranges::find_if(*list | std::views::reverse, [](const auto& item) { return item->full_dsc() != nullptr; });
    return found == (*list | std::views::reverse).end() ? nullptr : *found;
}

}  // namespace

const ModelList<QNAPI_CLUSTER>& QNAPI_REPOSITORY::clusters() const {
    return clusters_;
}

const ModelList<QNAPI_PROJECT>& QNAPI_REPOSITORY::projects() const {
    return projects_;
}

const ModelList<QNAPI_LIBRARY>& QNAPI_REPOSITORY::libraries() const {
    return libraries_;
}

bool QNAPI_REPOSITORY::is_opened() const {
    return is_opened_;
}

void QNAPI_REPOSITORY::load() {
    const auto dscs = qnapi_repository_clusters();
    // A failed command leaves the lists and the opened flag as they were.
    if (!dscs) return;
    std::vector<std::shared_ptr<QNAPI_CLUSTER>> clusters;
    std::vector<std::shared_ptr<QNAPI_PROJECT>> projects;
    std::vector<std::shared_ptr<QNAPI_LIBRARY>> libraries;
    for (const auto& dsc : dscs->items) {
        if (!dsc) continue;
        const auto cluster = std::make_shared<QNAPI_CLUSTER>(context(), dsc);
        clusters.push_back(cluster);
        if (dsc->is_library()) {
            // The project or library shares the wrapper already placed in the cluster list, so
            // both refer to the same cluster object.
            libraries.push_back(std::make_shared<QNAPI_LIBRARY>(context(), cluster));
        } else if (dsc->is_project()) {
            projects.push_back(std::make_shared<QNAPI_PROJECT>(context(), cluster));
        }
    }
    // Sorting is required by the binary search in `get_cluster()`. Projects and libraries keep the
    // order of the reply.
    clusters_ = qnapi::sorted<QNAPI_CLUSTER>(std::move(clusters));
    projects_ = std::move(projects);
    libraries_ = std::move(libraries);
    is_opened_ = true;
}

std::shared_ptr<QNAPI_CLUSTER> QNAPI_REPOSITORY::get_cluster(const Text& name) const {
    if (!name || !clusters_) return nullptr;
    // The comparison looks only at the name, ignoring case, so the other descriptor values do not
    // affect the search.
    const QNAPI_CLUSTER key(context(), std::make_shared<QNAPI_CLUSTER_DSC>(name, std::nullopt, 0xFF));
    const auto found = std::lower_bound(clusters_->begin(), clusters_->end(), key,
                                        [](const auto& item, const QNAPI_CLUSTER& value) { return *item < value; });
    // `lower_bound` returns the first item not below the key, which may be a different cluster:
    // with BASE and KERNEL listed, "data" lands on KERNEL. The equality test rejects that.
    return found != clusters_->end() && **found == key ? *found : nullptr;
}

std::shared_ptr<QNAPI_PROJECT> QNAPI_REPOSITORY::current_project() const {
    return last_loaded(projects_);
}

std::shared_ptr<QNAPI_LIBRARY> QNAPI_REPOSITORY::current_library() const {
    return last_loaded(libraries_);
}

// Closes a loaded project unless it equals the one about to load. A loaded library is closed only
// when no project is loaded.
void QNAPI_REPOSITORY::prepare_to_load_project(const QNAPI_PROJECT& project) const {
    if (const auto current = current_project()) {
        if (!(*current == project)) current->close();
    } else if (const auto library = current_library()) {
        library->close();
    }
}

void QNAPI_REPOSITORY::prepare_to_load_library(const QNAPI_LIBRARY& library) const {
    if (const auto current = current_library()) {
        if (!(*current == library)) current->close();
    } else if (const auto project = current_project()) {
        project->close();
    }
}
