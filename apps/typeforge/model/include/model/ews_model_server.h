#pragma once

#include "generator/ews_tmpl_server.h"
#include "typeforge_messages/message_server.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class EWS_CLUSTER_BASE;

// Makes the GUIDs of new coclasses and interfaces.
using GuidSource = std::function<GUID()>;

// The single instances of one run that the model reaches: the message list, the template
// service, the environment's folders and the GUID source, with the small text and path rules
// every model class shares. The wizard's EWS_SERVER adds what only the pages need.
class EWS_MODEL_SERVER {
public:
    // The default source is CoCreateGuid.
    explicit EWS_MODEL_SERVER(GuidSource guids = {});
    EWS_MODEL_SERVER(const EWS_MODEL_SERVER&) = delete;
    EWS_MODEL_SERVER& operator=(const EWS_MODEL_SERVER&) = delete;

    MESSAGE_SERVER& messages();
    EWS_TMPL_SERVER& tmpl();
    const std::optional<std::string>& qn_bin();
    const std::optional<std::string>& qn_lib();
    GUID new_guid();
    // The one cluster "XLNK", without folder or classes, of the control categories.
    std::shared_ptr<EWS_CLUSTER_BASE> category_cluster();

    // The line end of every generated text.
    static constexpr std::string_view vk = "\r\n";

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
    // Joined to the current folder, "." and ".." resolved by the text alone.
    static std::string absolute_path(const std::string& path);
    // An ASCII letter, then letters, digits and "_": a name safe in file names, scripts and
    // registry keys.
    static bool is_identifier(std::string_view name);

private:
    GuidSource guids_;
    MESSAGE_SERVER messages_;
    std::optional<std::optional<std::string>> qn_bin_;
    std::optional<std::optional<std::string>> qn_lib_;
    std::unique_ptr<EWS_TMPL_SERVER> tmpl_;
    std::shared_ptr<EWS_CLUSTER_BASE> category_cluster_;
};
