#pragma once

#include "counting_driver_manager.h"
#include "failure_text.h"
#include "odbc/database.h"

#include <functional>
#include <string>

// A connected database of one driver, with the driver's own shell to look at the data behind the
// library's back.
struct DriverUnderTest {
    DATABASE& db;
    CountingDriverManager& counting;
    // The rows of a statement, a line each with "|" between columns, without the last line end.
    std::function<std::string(const std::string&)> shell;
    // The statement that counts the bytes stored in column g of table P.
    std::string bytes_of_g;
};

void run_statement(DATABASE& db, const std::string& text);
// T2(a int, b varchar(20)) holding (1, 'x'), (2, 'y') and (3, 'z').
void create_t2(DATABASE& db);

// What every driver must do alike; each scenario checks with the test's expectations.
void table_walks_both_ways_and_changes_one_row(DriverUnderTest& d);
void put_of_a_row_changed_behind_the_tables_back_finds_nothing(DriverUnderTest& d);
void deleting_one_of_two_equal_rows_changes_nothing(DriverUnderTest& d);
void named_parameters_take_long_values_and_times(DriverUnderTest& d);
// A bigint beyond 32 bits fails the cursor with error 11; a count, read as an integer, does not.
void integers_beyond_32_bits_are_refused_and_counts_read(DATABASE& db);
