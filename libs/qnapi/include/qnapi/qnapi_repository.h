#pragma once

#include "qnapi/qnapi_server.h"

#include <memory>

class QNAPI_CLUSTER;
class QNAPI_LIBRARY;
class QNAPI_PROJECT;

// The repository as the service lists it: every cluster, and the projects and libraries among
// them. The service keeps one project or library open, so loading one closes the other.
class QNAPI_REPOSITORY : public QNAPI_SERVER {
public:
    using QNAPI_SERVER::QNAPI_SERVER;

    // Sorted by upper-cased name; void until loaded.
    const ModelList<QNAPI_CLUSTER>& clusters() const;
    const ModelList<QNAPI_PROJECT>& projects() const;
    const ModelList<QNAPI_LIBRARY>& libraries() const;
    bool is_opened() const;

    // Lists the clusters anew; a failed listing leaves the repository as it was.
    void load();
    // The cluster of that name in any case; void for a void name or none.
    std::shared_ptr<QNAPI_CLUSTER> get_cluster(const Text& name) const;
    // The last one whose full descriptor is loaded, or void.
    std::shared_ptr<QNAPI_PROJECT> current_project() const;
    std::shared_ptr<QNAPI_LIBRARY> current_library() const;
    // Closes the project or library that is open, unless it is the one to load.
    void prepare_to_load_project(const QNAPI_PROJECT& project) const;
    void prepare_to_load_library(const QNAPI_LIBRARY& library) const;

private:
    ModelList<QNAPI_CLUSTER> clusters_;
    ModelList<QNAPI_PROJECT> projects_;
    ModelList<QNAPI_LIBRARY> libraries_;
    bool is_opened_ = false;
};
