#pragma once

#include "qnapi/qnapi_error_server.h"
#include "qnapi/standard_dispatcher.h"
#include "qnapi/transport.h"

#include <memory>

class QNAPI_REPOSITORY;

// The single instances that the commands and the repository model share: the dispatcher with
// its transport, the error server and the repository. A program has one, over qnhost; a test
// makes its own over a transport of its choice. Model objects must not outlive their context.
class QnapiContext {
public:
    explicit QnapiContext(std::unique_ptr<TRANSPORT> transport);
    ~QnapiContext();
    QnapiContext(const QnapiContext&) = delete;
    QnapiContext& operator=(const QnapiContext&) = delete;

    // The program's context over QNAPI_DLL_TRANSPORT, made on first use.
    static QnapiContext& program();

    STANDARD_DISPATCHER& disp();
    QNAPI_ERROR_SERVER& err_srv();
    // Made and loaded on first use.
    QNAPI_REPOSITORY& repository();

private:
    STANDARD_DISPATCHER disp_;
    QNAPI_ERROR_SERVER err_srv_;
    std::unique_ptr<QNAPI_REPOSITORY> repository_;
};
