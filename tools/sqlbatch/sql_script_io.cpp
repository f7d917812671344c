#include "sql_script_io.h"

#include <iostream>

void SQL_SCRIPT_IO::after_exec_sql(const std::string& statement) {
    if (!echo_) return;
    std::cout << statement << '\n';
    if (status()->ok()) {
        std::cout << "OK\n";
        return;
    }
    status()->set_errors_list();
    std::cout << "ERROR\n" << status()->errors_to_string() << '\n';
}
