/*
 * Turns the command line into a name and an index kind, or throws ArgumentError with the message
 * for the user. The values are checked once both are present, the index kind before the name, so a
 * line with both wrong reports the index kind.
 */
#include "pagesmith_arguments.h"

#include <optional>
#include <string_view>

namespace pagesmith {
namespace {

const std::string usage = "usage: pagesmith /prj:<name> /ref:short|source";

void take(std::optional<std::string>& slot, std::string_view value) {
    // A filled slot means a repeated argument. An empty value fills it too, so "/prj:" passes as
    // given and is refused later as a name.
    if (slot) throw ArgumentError(usage);
    slot = std::string(value);
}

bool is_path_component(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

PagesmithArguments parse_arguments(const std::vector<std::string>& arguments) {
    std::optional<std::string> name;
    std::optional<std::string> index_kind;
    for (const std::string_view argument : arguments) {
        if (argument.starts_with("/prj:")) {
            take(name, argument.substr(5));
        } else if (argument.starts_with("/ref:")) {
            take(index_kind, argument.substr(5));
        } else {
            throw ArgumentError(usage);
        }
    }
    if (!name || !index_kind) throw ArgumentError(usage);
    if (*index_kind != "short" && *index_kind != "source")
        throw ArgumentError("/ref: takes short or source, not \"" + *index_kind + "\"");
    if (!is_path_component(*name)) throw ArgumentError("\"" + *name + "\" cannot name a page folder");
    return {*name, *index_kind};
}

}  // namespace pagesmith
