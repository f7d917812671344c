#include "NameServer.h"
#include "export_support.h"

#include <memory>
#include <vector>

using namespace loomstore;
using namespace loomstore::exports;

namespace {

NameServer* N(NameServerHandle server) { return reinterpret_cast<NameServer*>(server); }
NameServerHandle H(NameServer* server) { return reinterpret_cast<NameServerHandle>(server); }

// A server a client opens lives until the process ends; the library keeps it until then.
NameServer* keep(std::unique_ptr<NameServer> server) {
    static std::vector<std::unique_ptr<NameServer>> opened;
    if (!server) return nullptr;
    opened.push_back(std::move(server));
    return opened.back().get();
}

// Generators and saves report a file they cannot replace by their result alone.
template <class Write>
int32_t written(NameServerHandle server, const char* file_name, Write write) {
    VLF_CHECK(file_name, "file_name");
    return guarded(0, [&] {
        (N(server)->*write)(file_name);
        return 1;
    });
}

}  // namespace

VLF_EXPORT NameServerHandle vlf_open_name_base(const char* file_name) {
    return guarded<NameServerHandle>(nullptr, [&] { return H(keep(NameServer::ReadStringResources(file_name))); });
}

VLF_EXPORT int32_t vlf_save_name_base(NameServerHandle server, const char* file_name) {
    VLF_CHECK(server, "p");
    return written(server, file_name, &NameServer::WriteStringResources);
}

VLF_EXPORT PropertySign vlf_add_name_to_server(NameServerHandle server, const char* name, ValueKind default_kind) {
    VLF_CHECK(server, "p");
    VLF_CHECK(name, "name");
    return guarded(-1, [&] { return N(server)->AddName(name, default_kind); });
}

VLF_EXPORT const char* vlf_get_name_by_sign(NameServerHandle server, PropertySign sign) {
    VLF_CHECK(server, "p");
    return N(server)->NameOf(sign);
}

VLF_EXPORT PropertySign vlf_get_sign_by_name(NameServerHandle server, const char* name) {
    VLF_CHECK(server, "p");
    return N(server)->SignOf(name);
}

VLF_EXPORT void vlf_remove_name_from_server(NameServerHandle server, PropertySign sign) {
    VLF_CHECK(server, "ns");
    N(server)->RemoveName(sign);
}

VLF_EXPORT ItemPosition vlf_name_server_get_first(NameServerHandle server) {
    VLF_CHECK(server, "ns");
    return N(server)->First();
}

VLF_EXPORT ItemPosition vlf_name_server_get_next(NameServerHandle server, ItemPosition position) {
    VLF_CHECK(server, "ns");
    return N(server)->Next(position);
}

VLF_EXPORT const char* vlf_name_server_item_name(NameServerHandle server, ItemPosition position) {
    VLF_CHECK(server, "ns");
    return N(server)->NameAt(position);
}

VLF_EXPORT PropertySign vlf_name_server_item_sign(NameServerHandle server, ItemPosition position) {
    VLF_CHECK(server, "ns");
    return N(server)->SignAt(position);
}

VLF_EXPORT int32_t vlf_gen_eif_const_file(NameServerHandle server, const char* file_name) {
    VLF_CHECK(server, "ns");
    return written(server, file_name, &NameServer::WriteEiffelConstants);
}

VLF_EXPORT int32_t vlf_gen_c_const_file(NameServerHandle server, const char* file_name) {
    VLF_CHECK(server, "ns");
    return written(server, file_name, &NameServer::WriteHeaderConstants);
}
