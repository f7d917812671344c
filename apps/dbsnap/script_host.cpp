#include "script_host.h"

#include "odbc/database.h"

ScriptHost::ScriptHost(std::shared_ptr<DATABASE> database)
    : database_(std::move(database)), script_(*database_, ';') {}

corerun::Array<std::string>* ScriptHost::lines() {
    lines_.items() = script_.script();
    return &lines_;
}

corerun::Array<std::string>* ScriptHost::results() {
    if (!script_.exec_results()) return nullptr;
    results_.items() = *script_.exec_results();
    return &results_;
}

std::string ScriptHost::array_to_str(const corerun::Array<std::string>* lines) {
    if (lines == nullptr) return "";
    return SQL_SCRIPT::array_to_str(lines->items()).value_or("");
}
