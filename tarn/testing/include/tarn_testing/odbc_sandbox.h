#pragma once

#include "testing/scoped_environment.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// ODBC configuration of one test: the SQLite3 and PostgreSQL drivers and data sources in a
// temporary folder, so the machine's own configuration is never read.
class OdbcSandbox {
public:
    OdbcSandbox() {
        folder.write("odbcinst.ini",
                     "[SQLite3]\nDriver=libsqlite3odbc.so\n[PostgreSQL ANSI]\nDriver=psqlodbca.so\n");
        environment.set("ODBCSYSINI", folder.path("").c_str());
        environment.set("ODBCINI", folder.path("odbc.ini").c_str());
        add_sqlite_source("t", "t.db");
    }

    // A data source over a SQLite file of the folder.
    void add_sqlite_source(const std::string& dsn, const std::string& file) {
        add_source(dsn, "Driver=SQLite3\nDatabase=" + folder.path(file) + "\n");
    }
    // A data source of the given "key=value" lines.
    void add_source(const std::string& dsn, const std::string& lines) {
        sources_ += "[" + dsn + "]\n" + lines;
        folder.write("odbc.ini", sources_);
    }

    // A connection string that needs no data source.
    std::string driver_string(const std::string& file) const {
        return "DRIVER=SQLite3;Database=" + folder.path(file) + ";";
    }

    TempFolder folder;
    ScopedEnvironment environment;

private:
    std::string sources_;
};

// The driver manager reads its configuration once a process, so a test program that talks to it
// itself has one sandbox, made before its first test and shared by all its suites: a test
// program run by hand then finds what it finds under ctest, one test a process.
class OdbcSandboxEnvironment : public ::testing::Environment {
public:
    void SetUp() override { sandbox_ = std::make_unique<OdbcSandbox>(); }
    void TearDown() override { sandbox_.reset(); }

    static OdbcSandbox& sandbox() { return *sandbox_; }

private:
    static inline std::unique_ptr<OdbcSandbox> sandbox_;
};

inline ::testing::Environment* const odbc_sandbox_environment =
    ::testing::AddGlobalTestEnvironment(new OdbcSandboxEnvironment);

// A suite over the test program's sandbox.
class SandboxSuite : public ::testing::Test {
protected:
    static OdbcSandbox& sandbox() { return OdbcSandboxEnvironment::sandbox(); }
};
