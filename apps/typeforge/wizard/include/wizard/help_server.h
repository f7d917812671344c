#pragma once

#include <optional>
#include <string>

class EWS_SERVER;

// Opens the wizard's help documents in the viewer associated with HTML files.
class HELP_SERVER {
public:
    // `server` must outlive the help service.
    explicit HELP_SERVER(EWS_SERVER& server);

    // doc/qn/tools/typeforge beside the QN_BIN folder; void without QN_BIN.
    const std::optional<std::string>& help_dir();
    std::string help_file(const std::string& name);
    // The viewer's command up to its first switch, or void when no viewer is associated.
    std::optional<std::string> get_html_viewer() const;
    // Starts the viewer with the document's path in double quotes; a missing document,
    // a missing QN_BIN or a missing viewer is reported instead.
    void run_help(const std::string& name);

    // The command as far as the viewer's program goes: cut in front of its first switch.
    static std::string viewer_program(const std::string& command);

private:
    EWS_SERVER& server_;
    std::optional<std::optional<std::string>> help_dir_;
};
