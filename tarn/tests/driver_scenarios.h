#pragma once

#include "counting_driver_manager.h"
#include "failure_text.h"
#include "odbc/database.h"
#include "tables/tables.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
// p1(id int primary key, n varchar(10)) holding (1, 'a') and (2, 'b'), and the empty c2(k int
// primary key, pid int) whose pid refers to p1's id.
void create_p1_and_c2(DATABASE& db);
// The rows the statement's last call left, read through the library's binding and closed after:
// a line per row, the columns asked for (in rising order) joined by "|", "NULL" for a null.
std::vector<std::string> rows_of(SQLHSTMT statement, const std::vector<SQLUSMALLINT>& columns);

// A catalog function called through the binding and the rows it must list.
struct CatalogCall {
    const char* wrapper;
    std::function<void(SQLHSTMT)> call;
    std::vector<SQLUSMALLINT> columns;
    std::vector<std::string> rows;
};
// Each call on the statement succeeds and lists its rows.
void catalog_calls_list_their_rows(SQLHSTMT statement, const std::vector<CatalogCall>& calls);
// The database's tables, t1(c int) among them, filled up from a record set over a table catalog
// statement.
std::unique_ptr<TABLES> tables_filled_up(DATABASE& db);

// What every driver must do alike; each scenario checks with the test's expectations.
void table_walks_both_ways_and_changes_one_row(DriverUnderTest& d);
void put_of_a_row_changed_behind_the_tables_back_finds_nothing(DriverUnderTest& d);
void deleting_one_of_two_equal_rows_changes_nothing(DriverUnderTest& d);
void named_parameters_take_long_values_and_times(DriverUnderTest& d);
// A bigint beyond 32 bits fails the cursor with error 11; a count, read as an integer, does not.
void integers_beyond_32_bits_are_refused_and_counts_read(DATABASE& db);
