/*
 * C entry points for a name server, which pairs names with signs: they open one from a file, add,
 * look up and remove pairs, walk them by position, and write them as string resources or as
 * constants. A server opened here goes into a static list that owns it, and the client gets a
 * handle to it. The exports that write a file share the template written, which yields 1 once the
 * member function it was given returns.
 */
#include "NameServer.h"
#include "export_support.h"

#include <memory>
#include <vector>

using namespace loomstore;
using namespace loomstore::exports;

namespace {

// A server a client opens lives until the process ends; the library keeps it until then.
NameServer* keep(std::unique_ptr<NameServer> server) {
    // The list holds pointers, not servers, so when it grows the servers stay where they are and
    // addresses returned earlier remain good.
    static std::vector<std::unique_ptr<NameServer>> opened;
    // A null server is passed back before the list is touched, so the list holds no empty entries.
    if (!server) return nullptr;
    opened.push_back(std::move(server));
    return opened.back().get();
}

// Generators and saves report a file they cannot replace by their result alone.
template <class Write>
int32_t written(const NameServer& server, const char* file_name, Write write) {
    // The server is const, so write must point to a const member function that takes the file
    // name; one body then serves the string resources and both constant files.
    return guarded(0, [&] {
        (server.*write)(file_name);
        return 1;
    });
}

}  // namespace

VLF_EXPORT NameServerHandle vlf_open_name_base(const char* file_name) {
    if (!file_name) return nullptr;
    return guarded<NameServerHandle>(nullptr, [&] { return H(keep(NameServer::ReadStringResources(file_name))); });
}

VLF_EXPORT int32_t vlf_save_name_base(NameServerHandle server, const char* file_name) {
    const NameServer& saved = VLF_NAME_SERVER(server, "p");
    VLF_REQUIRE(file_name, "file_name");
    return written(saved, file_name, &NameServer::WriteStringResources);
}

VLF_EXPORT PropertySign vlf_add_name_to_server(NameServerHandle server, const char* name, ValueKind default_kind) {
    NameServer& names = VLF_NAME_SERVER(server, "p");
    VLF_REQUIRE(name, "name");
    return guarded(-1, [&] { return names.AddName(name, default_kind); });
}

VLF_EXPORT const char* vlf_get_name_by_sign(NameServerHandle server, PropertySign sign) {
    return VLF_NAME_SERVER(server, "p").NameOf(sign);
}

VLF_EXPORT PropertySign vlf_get_sign_by_name(NameServerHandle server, const char* name) {
    const NameServer& names = VLF_NAME_SERVER(server, "p");
    VLF_REQUIRE(name, "name");
    return names.SignOf(name);
}

VLF_EXPORT void vlf_remove_name_from_server(NameServerHandle server, PropertySign sign) {
    NameServer& names = VLF_NAME_SERVER(server, "ns");
    // The sign must be one the server has before RemoveName runs; the lookup by sign makes no such
    // check here and passes the sign straight to NameOf.
    VLF_REQUIRE(names.HasSign(sign), "sign");
    names.RemoveName(sign);
}

// Starts a walk: the position goes to the item_name and item_sign exports to read the pair, and to
// get_next to move on.
VLF_EXPORT ItemPosition vlf_name_server_get_first(NameServerHandle server) {
    return VLF_NAME_SERVER(server, "ns").First();
}

VLF_EXPORT ItemPosition vlf_name_server_get_next(NameServerHandle server, ItemPosition position) {
    return VLF_NAME_SERVER(server, "ns").Next(position);
}

VLF_EXPORT const char* vlf_name_server_item_name(NameServerHandle server, ItemPosition position) {
    return VLF_NAME_SERVER(server, "ns").NameAt(position);
}

VLF_EXPORT PropertySign vlf_name_server_item_sign(NameServerHandle server, ItemPosition position) {
    return VLF_NAME_SERVER(server, "ns").SignAt(position);
}

VLF_EXPORT int32_t vlf_gen_eif_const_file(NameServerHandle server, const char* file_name) {
    const NameServer& names = VLF_NAME_SERVER(server, "ns");
    VLF_REQUIRE(file_name, "file_name");
    return written(names, file_name, &NameServer::WriteEiffelConstants);
}

VLF_EXPORT int32_t vlf_gen_c_const_file(NameServerHandle server, const char* file_name) {
    const NameServer& names = VLF_NAME_SERVER(server, "ns");
    VLF_REQUIRE(file_name, "file_name");
    return written(names, file_name, &NameServer::WriteHeaderConstants);
}
