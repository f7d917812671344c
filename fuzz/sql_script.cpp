/*
 * Executes the input as a SQL script over a scripted driver, so no real database is involved. The
 * connection is made once and reused, while each input gets its own SQL_SCRIPT with ';' as the
 * separator.
 */
#include <cstddef>
#include <cstdint>
#include <string>

#include "../tarn/tests/scripted_driver.h"
#include "fuzz/input_file.h"
#include "odbc/database.h"
#include "odbc/session.h"
#include "odbc/tarn_failure.h"
#include "odbc/tarn_server.h"
#include "sql/sql_script.h"

namespace {

// One connection for the run, over a driver that accepts every statement it is sent.
DATABASE& connected_database() {
    static DATABASE& database = []() -> DATABASE& {
        ScriptedDriver& driver = ScriptedDriver::instance();
        driver.reset();
        // The driver is put in place before the session and the connection are made, so connect
        // already goes to it.
        TARN_SERVER::api().use(driver);
        SESSION::default_session();
        static DATABASE connected;
        connected.connect("fuzz", "", "");
        return connected;
    }();
    return database;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::input_file("fuzz.sql", data, size);
    DATABASE& database = connected_database();
    // The driver outlives each input; without this its record of statements would carry over to
    // the next.
    ScriptedDriver::instance().executed.clear();
    SQL_SCRIPT script(database, ';');
    script.load_from_file(path);
    try {
        script.execute();
    } catch (const TarnFailure&) {
    }
    return 0;
}
