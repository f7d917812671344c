#pragma once

#include "qnapi/qnapi_cluster.h"
#include "qnapi/qnapi_server.h"

#include <memory>

// What a project and a library share: the cluster they stand on and the full descriptor the
// service gives when it opens them. Order and equality go by the cluster's name as it is.
template <class Dsc>
class QnapiUniverse : public QNAPI_SERVER {
public:
    QnapiUniverse(QnapiContext& context, std::shared_ptr<QNAPI_CLUSTER> cluster);

    const std::shared_ptr<QNAPI_CLUSTER>& cluster() const { return cluster_; }
    // Void until loaded.
    const std::shared_ptr<Dsc>& full_dsc() const { return full_dsc_; }
    Text name() const { return cluster_->name(); }
    Text path() const { return cluster_->path(); }

    // Loads when needed; a failed load is asked again next time.
    bool loaded();
    virtual void load() = 0;
    // New clusters over the descriptor's, in its order.
    ModelList<QNAPI_CLUSTER> clusters();
    // The service keeps one project or library open; one command closes either.
    void close();
    void reset() { full_dsc_.reset(); }

    friend bool operator<(const QnapiUniverse& a, const QnapiUniverse& b) { return a.name() < b.name(); }
    friend bool operator==(const QnapiUniverse& a, const QnapiUniverse& b) { return a.name() == b.name(); }

protected:
    std::shared_ptr<QNAPI_CLUSTER> cluster_;
    std::shared_ptr<Dsc> full_dsc_;
};

// Both instances are made once, in the library.
extern template class QnapiUniverse<QNAPI_PROJECT_DSC>;
extern template class QnapiUniverse<QNAPI_LIBRARY_DSC>;
