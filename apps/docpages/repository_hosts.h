#pragma once

#include "qnapi/qnapi_library.h"
#include "qnapi/qnapi_project.h"

#include <corerun/corerun.hpp>

#include <memory>
#include <string>
#include <vector>

class QNAPI_REPOSITORY;

// The repository model as forms reach it through corerun: the hosts stand for the model's
// objects under the model's class names.

// A project or a library of the repository.
template <class Universe>
class UniverseHost : public corerun::Object {
public:
    explicit UniverseHost(std::shared_ptr<Universe> universe) : universe_(std::move(universe)) {}

    // Empty for a void name.
    std::string name() const { return universe_->name().value_or(""); }

private:
    std::shared_ptr<Universe> universe_;
};

using ProjectHost = UniverseHost<QNAPI_PROJECT>;
using LibraryHost = UniverseHost<QNAPI_LIBRARY>;

// The repository's projects and libraries as the service listed them, from index 1.
class RepositoryHost : public corerun::Object {
public:
    explicit RepositoryHost(const QNAPI_REPOSITORY& repository);

    // Void when the service could not list the repository.
    corerun::Array<ProjectHost*>* projects() const { return projects_.get(); }
    corerun::Array<LibraryHost*>* libraries() const { return libraries_.get(); }

    // The program's repository, listed on first use.
    static RepositoryHost& program();

private:
    template <class Universe>
    using Hosts = std::vector<std::unique_ptr<UniverseHost<Universe>>>;

    Hosts<QNAPI_PROJECT> project_hosts_;
    Hosts<QNAPI_LIBRARY> library_hosts_;
    std::unique_ptr<corerun::Array<ProjectHost*>> projects_;
    std::unique_ptr<corerun::Array<LibraryHost*>> libraries_;
};

// The class through which a form reaches the program's repository statically.
class QnapiServerHost : public corerun::Object {};
