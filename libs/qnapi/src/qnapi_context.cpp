/*
 * Owns the dispatcher, the error server and the repository that model objects share, with one
 * program-wide instance built on first use.
 */
#include "qnapi/qnapi_context.h"

#include "qnapi/qnapi_dll_transport.h"
#include "qnapi/qnapi_repository.h"

#include <utility>

QnapiContext::QnapiContext(std::unique_ptr<TRANSPORT> transport) : disp_(std::move(transport)) {}

QnapiContext::~QnapiContext() = default;

QnapiContext& QnapiContext::program() {
    static QnapiContext context(std::make_unique<QNAPI_DLL_TRANSPORT>());
    return context;
}

STANDARD_DISPATCHER& QnapiContext::disp() {
    return disp_;
}

QNAPI_ERROR_SERVER& QnapiContext::err_srv() {
    return err_srv_;
}

QNAPI_REPOSITORY& QnapiContext::repository() {
    if (!repository_) {
        repository_ = std::make_unique<QNAPI_REPOSITORY>(*this);
        // Runs once per context: the pointer is already set, so a failed load is not retried here.
        repository_->load();
    }
    return *repository_;
}
