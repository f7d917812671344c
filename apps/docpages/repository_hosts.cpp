#include "repository_hosts.h"

#include "qnapi/qnapi_context.h"
#include "qnapi/qnapi_repository.h"

namespace {

// Hosts of the model's list, kept in the store, and the array over them; void for void.
template <class Universe>
std::unique_ptr<corerun::Array<UniverseHost<Universe>*>> hosts_of(
    const ModelList<Universe>& list, std::vector<std::unique_ptr<UniverseHost<Universe>>>& store) {
    if (!list) return nullptr;
    auto array = std::make_unique<corerun::Array<UniverseHost<Universe>*>>();
    for (const auto& item : *list) {
        store.push_back(std::make_unique<UniverseHost<Universe>>(item));
        array->items().push_back(store.back().get());
    }
    return array;
}

}  // namespace

RepositoryHost::RepositoryHost(const QNAPI_REPOSITORY& repository)
    : projects_(hosts_of(repository.projects(), project_hosts_)),
      libraries_(hosts_of(repository.libraries(), library_hosts_)) {}

RepositoryHost& RepositoryHost::program() {
    static RepositoryHost host(QnapiContext::program().repository());
    return host;
}
