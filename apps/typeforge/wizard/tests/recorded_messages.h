#pragma once

#include "typeforge_messages/message_server.h"

#include <ostream>
#include <string>
#include <vector>

// A recorded message as its number and the printed forms of its parameters.
struct Recorded {
    int id;
    std::vector<std::string> parameters;
    bool operator==(const Recorded&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Recorded& r) {
    out << r.id;
    for (const auto& p : r.parameters) out << " [" << p << "]";
    return out;
}

inline std::vector<Recorded> recorded(MESSAGE_SERVER& messages) {
    std::vector<Recorded> result;
    if (!messages.has_list()) return result;
    for (const auto& m : messages.pm().messages()) {
        Recorded r{m->id(), {}};
        for (const auto& p : m->text()) r.parameters.push_back(p.out());
        result.push_back(r);
    }
    return result;
}
