/*
 * Writes a name so that a statement can hold it: a]b for kind 1 becomes [a]]b].
 */
#include "odbc/database.h"

#include "sql/sql_parser.h"

std::string DATABASE::str_terminator(const std::string& name, int kind) {
    if (SQL_PARSER::valid_identifier(name)) return name;
    const char open = kind == 1 ? '[' : '"';
    const char close = kind == 1 ? ']' : '"';
    std::string text(1, open);
    for (const char c : name) {
        text += c;
        if (c == close) text += c;
    }
    return text + close;
}
