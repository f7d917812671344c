#include "pagesmith.h"

#include "files/safe_file_writer.h"
#include "index_page.h"
#include "log_line.h"
#include "pagesmith_arguments.h"
#include "qnapi/qnapi_library.h"
#include "qnapi/qnapi_project.h"
#include "qnapi/qnapi_repository.h"

#include <filesystem>
#include <new>
#include <stdexcept>

namespace pagesmith {
namespace {

constexpr int failed = 2;

// The log is incidental to the page: a log that cannot be written is a warning, and the page is
// still made.
void log_arguments(const std::vector<std::string>& arguments, std::ostream& errors) {
    std::string line;
    for (const auto& argument : arguments) line += (line.empty() ? "[" : " [") + argument + "]";
    try {
        append_log_line("pagesmith.log", line + "\n");
    } catch (const files::FileFailure& failure) {
        errors << "pagesmith: warning: " << failure.what() << "\n";
    }
}

template <class Universe>
std::vector<std::string> class_names(Universe& universe) {
    if (!universe.loaded()) throw std::runtime_error("\"" + universe.name().value_or("") + "\" cannot be loaded");
    std::vector<std::string> names;
    if (const auto& classes = universe.full_dsc()->classes)
        for (const auto& cls : classes->items)
            if (cls) names.push_back(cls->name.value_or(""));
    return names;
}

template <class Universe>
std::shared_ptr<Universe> named(const ModelList<Universe>& list, const std::string& name) {
    for (const auto& item : *list)
        if (item->name() == name) return item;
    return nullptr;
}

// The class names of the project or library, in the order the service gives them.
std::vector<std::string> load_classes(const std::string& name) {
    QNAPI_REPOSITORY& repository = QNAPI_SERVER().repository();
    if (!repository.is_opened()) throw std::runtime_error("the repository cannot be read");
    if (const auto project = named(repository.projects(), name)) return class_names(*project);
    if (const auto library = named(repository.libraries(), name)) return class_names(*library);
    throw std::runtime_error("no project or library \"" + name + "\" in the repository");
}

void write_page(const PagesmithArguments& request, const std::vector<std::string>& classes) {
    const std::filesystem::path folder = std::filesystem::path("html") / request.name;
    std::filesystem::create_directories(folder);
    files::replace_file((folder / "index.html").string(), index_page(request.name, request.index_kind, classes));
}

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& errors) {
    try {
        log_arguments(arguments, errors);
        const PagesmithArguments request = parse_arguments(arguments);
        write_page(request, load_classes(request.name));
        return 0;
    } catch (const std::bad_alloc&) {
        // Out of memory is the program's to report, as the tool set's programs all do.
        throw;
    } catch (const std::exception& error) {
        errors << "pagesmith: " << error.what() << "\n";
        return failed;
    }
}

}  // namespace pagesmith
