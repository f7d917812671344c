/*
 * Holds the behaviour shared by projects and libraries: a full descriptor fetched on first use,
 * the clusters it lists, and closing.
 */
#include "qnapi/qnapi_universe.h"

#include "model_lists.h"
#include "qnapi/qnapi_cluster.h"

#include <utility>

template <class Dsc>
QnapiUniverse<Dsc>::QnapiUniverse(QnapiContext& context, std::shared_ptr<QNAPI_CLUSTER> cluster)
    : QNAPI_SERVER(context), cluster_(std::move(cluster)) {}

template <class Dsc>
bool QnapiUniverse<Dsc>::loaded() {
    if (!full_dsc_) load();
    return full_dsc_ != nullptr;
}

template <class Dsc>
ModelList<QNAPI_CLUSTER> QnapiUniverse<Dsc>::clusters() {
    if (!loaded()) return std::nullopt;
    return qnapi::model_list<QNAPI_CLUSTER>(full_dsc_->clusters,
                                            [this](const auto& dsc) { return std::make_shared<QNAPI_CLUSTER>(context(), dsc); });
}

template <class Dsc>
void QnapiUniverse<Dsc>::close() {
    qnapi_close_project();
    // Runs even if the close command fails, as its result is ignored.
    reset();
}

// The member definitions are visible only here, so both instantiations must be emitted for other
// sources to link.
template class QnapiUniverse<QNAPI_PROJECT_DSC>;
template class QnapiUniverse<QNAPI_LIBRARY_DSC>;
