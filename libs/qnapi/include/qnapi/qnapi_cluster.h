#pragma once

#include "qnapi/qnapi_server.h"

#include <memory>

// One cluster of the repository, also the node behind a project or a library. Order and
// equality go by the name without regard to case.
class QNAPI_CLUSTER : public QNAPI_SERVER {
public:
    QNAPI_CLUSTER(QnapiContext& context, std::shared_ptr<QNAPI_CLUSTER_DSC> cls_dsc);

    const std::shared_ptr<QNAPI_CLUSTER_DSC>& cls_dsc() const;
    // Void until loaded.
    const std::shared_ptr<QNAPI_FULL_CLUSTER_DSC>& full_dsc() const;

    Text name() const;
    Text path() const;
    bool is_universe() const;
    bool is_project() const;
    bool is_library() const;
    bool is_cluster() const;

    // Loads when needed; a failed load is asked again next time.
    bool loaded();
    void load();
    // Sorted; void when the cluster cannot be loaded or has no class list.
    ModelList<QNAPI_CLASS> classes();
    void reset();
    // The service needs nothing to close a cluster.
    void close();

    friend bool operator<(const QNAPI_CLUSTER& a, const QNAPI_CLUSTER& b);
    friend bool operator==(const QNAPI_CLUSTER& a, const QNAPI_CLUSTER& b);

private:
    std::shared_ptr<QNAPI_CLUSTER_DSC> cls_dsc_;
    std::shared_ptr<QNAPI_FULL_CLUSTER_DSC> full_dsc_;
};
