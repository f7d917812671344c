#include "host_classes.h"

#include "docpages.h"

#include <formhost/host_classes.h>

#include <corerun/corerun.hpp>

namespace {

template <class Host>
void define_universe(const char* name) {
    corerun::define<Host>(name).attribute("name", [](const Host& host) { return host.name(); });
}

}  // namespace

void register_host_classes() {
    static const bool registered = [] {
        register_formhost_classes();
        define_universe<ProjectHost>("QNAPI_PROJECT");
        define_universe<LibraryHost>("QNAPI_LIBRARY");
        corerun::define<RepositoryHost>("QNAPI_REPOSITORY")
            .attribute("projects", [](const RepositoryHost& repository) { return repository.projects(); })
            .attribute("libraries", [](const RepositoryHost& repository) { return repository.libraries(); });
        corerun::define<QnapiServerHost>("QNAPI_SERVER").static_attribute("repository", [] { return &RepositoryHost::program(); });
        corerun::define<DOCPAGES, DISPLAYABLE>("DOCPAGES")
            .attribute("repository", [](const DOCPAGES& docpages) { return &docpages.repository(); })
            .attribute(
                "selected_project", [](const DOCPAGES& docpages) { return docpages.selected_project; },
                [](DOCPAGES& docpages, ProjectHost* project) { docpages.selected_project = project; })
            .attribute(
                "selected_library", [](const DOCPAGES& docpages) { return docpages.selected_library; },
                [](DOCPAGES& docpages, LibraryHost* library) { docpages.selected_library = library; })
            .attribute("view_kind", &DOCPAGES::view_kind)
            .attribute("index_kind", &DOCPAGES::index_kind)
            .routine("is_view_project", &DOCPAGES::is_view_project)
            .routine("is_view_library", &DOCPAGES::is_view_library)
            .routine("is_selected", &DOCPAGES::is_selected)
            .routine("generate_html", &DOCPAGES::generate_html);
        return true;
    }();
    (void)registered;
}
