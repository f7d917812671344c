#pragma once

#include "model/com_environment_server.h"
#include "model/ews_entity_new.h"
#include "model/ews_feature_new.h"
#include "model/ews_type_new.h"
#include "model/gtlb_int_name.h"

#include "generator/ews_tmpl_server.h"
#include "typeforge_messages/message_server.h"

#include "files/file_system.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class EWS_CLUSTER_BASE;
class XLNK_NAME_SERVER;

// Makes the GUIDs of new coclasses and interfaces.
using GuidSource = std::function<GUID()>;

// The single instances of one run that the model reaches: the message list, the template
// service, the environment's folders and the GUID source, with the small text and path rules
// and the factories every model class shares. The wizard's EWS_SERVER adds what only the pages
// need.
class EWS_MODEL_SERVER : public COM_ENVIRONMENT_SERVER {
public:
    // The default source is CoCreateGuid.
    explicit EWS_MODEL_SERVER(GuidSource guids = {});
    EWS_MODEL_SERVER(const EWS_MODEL_SERVER&) = delete;
    EWS_MODEL_SERVER& operator=(const EWS_MODEL_SERVER&) = delete;

    MESSAGE_SERVER& messages();
    EWS_TMPL_SERVER& tmpl();
    GUID new_guid();
    // The one cluster "XLNK", without folder or classes, of the control categories.
    std::shared_ptr<EWS_CLUSTER_BASE> category_cluster();

    // The line end of every generated text.
    static constexpr std::string_view vk = "\r\n";
    // How a void item prints.
    static constexpr std::string_view str_void = "Void";
    // The first line of a registry script.
    static constexpr std::string_view regedit40_str = "REGEDIT4";

    // The names of the COM binding library.
    static const XLNK_NAME_SERVER& ns();
    static const files::FileSystem& fs();

    static std::shared_ptr<EWS_TYPE_NEW> get_new_type(std::string name);
    static std::shared_ptr<EWS_ENTITY_NEW> get_new_param(std::string name, TypeRef type);
    static std::shared_ptr<EWS_FEATURE_NEW> get_new_feature(std::string name, Entities params, TypeRef type);
    // A key that finds the pair of that name in any case.
    static GTLB_INT_NAME get_e_int_name(const std::string& name);
    // The pair of a COM interface name as listed.
    static GTLB_INT_NAME get_co_int_name(const std::string& name);

    // The standard braced form, 38 characters, upper-case hex.
    static std::string guid_text(const GUID& guid);
    // Blanks replaced by "_".
    static std::string long_name(std::string_view text);
    static std::string get_comparable_name(std::string_view text);
    // Without the "XLNK_" prefix when the name is longer than it.
    static std::string get_vp_name(const std::string& name);
    // Without a leading "C" when the name is longer than one character.
    static std::string coclass_name(const std::string& name);
    // The folder and the name joined by one "/"; the name alone without a folder.
    static std::string full_path(const std::optional<std::string>& folder, const std::string& name);
    // Joined to the current folder, "." and ".." resolved by the text alone; void for an empty
    // path or without a current folder.
    static std::optional<std::string> fs_absolute_path(const std::string& path);
    // The absolute path, or the path as given when it has none.
    static std::string absolute_path(const std::string& path);
    // An ASCII letter, then letters, digits and "_": a name safe in file names, scripts and
    // registry keys.
    static bool is_identifier(std::string_view name);

private:
    GuidSource guids_;
    MESSAGE_SERVER messages_;
    std::unique_ptr<EWS_TMPL_SERVER> tmpl_;
    std::shared_ptr<EWS_CLUSTER_BASE> category_cluster_;
};
