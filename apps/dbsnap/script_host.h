#pragma once

#include <corerun/corerun.hpp>

#include "sql/sql_script.h"

#include <memory>
#include <string>

class DATABASE;

// The SQL script of a connection as a host object, registered as SQL_SCRIPT. It keeps its
// database alive, so a script still shown after a new connection works on the old one.
class ScriptHost : public corerun::Object {
public:
    explicit ScriptHost(std::shared_ptr<DATABASE> database);

    SQL_SCRIPT& script() { return script_; }
    // The lines and the report as host arrays, brought up to date when asked for; the arrays
    // stay the same objects. No report before the first run.
    corerun::Array<std::string>* lines();
    corerun::Array<std::string>* results();
    // The lines as one text, each ended by CR LF; "" for none.
    static std::string array_to_str(const corerun::Array<std::string>* lines);

private:
    std::shared_ptr<DATABASE> database_;
    SQL_SCRIPT script_;
    corerun::Array<std::string> lines_;
    corerun::Array<std::string> results_;
};
