#pragma once

#include <optional>
#include <string>
#include <vector>

// The runtime's file dialogs with the first filter chosen; nothing when the user cancels. Kept
// apart from the database code: the window layer's types and the ODBC headers' do not mix in one
// unit.
std::optional<std::string> ask_open_file(const std::string& title, const std::vector<std::string>& descriptions,
                                         const std::vector<std::string>& masks);
std::optional<std::string> ask_save_file(const std::string& title, const std::string& initial_name,
                                         const std::vector<std::string>& descriptions,
                                         const std::vector<std::string>& masks);
