#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

// A database of its own on the cluster that scripts/pg-server started, made for one test and
// dropped after it. The cluster is found through the environment that script prints.
class PgDatabase {
public:
    // Why no cluster can be used; empty when one can.
    static std::string missing_cluster() {
        for (const char* name : {"TARN_PG_HOST", "TARN_PG_PORT", "TARN_PG_USER"}) {
            if (!std::getenv(name)) {
                return std::string(name) + " is not set: start a cluster with `eval \"$(scripts/pg-server start)\"`";
            }
        }
        return {};
    }
    // In continuous integration a missing cluster is a failure, not a reason to skip.
    static bool cluster_required() {
        const char* ci = std::getenv("CI");
        return ci && std::string(ci) == "true";
    }

    PgDatabase() : name_("t_" + std::to_string(getpid()) + "_" + std::to_string(++made_)) {
        if (!psql("create database " + name_)) throw std::runtime_error("cannot create database " + name_);
    }
    ~PgDatabase() { psql("drop database if exists " + name_ + " with (force)"); }
    PgDatabase(const PgDatabase&) = delete;
    PgDatabase& operator=(const PgDatabase&) = delete;

    const std::string& name() const { return name_; }
    // The keywords of a data source over this database, one "key=value" line each.
    std::string source_lines() const {
        return "Driver=PostgreSQL ANSI\nServername=" + env("TARN_PG_HOST") + "\nPort=" + env("TARN_PG_PORT") +
               "\nDatabase=" + name_ + "\nUsername=" + env("TARN_PG_USER") + "\n";
    }
    std::string driver_string() const {
        return "DRIVER={PostgreSQL ANSI};Servername=" + env("TARN_PG_HOST") + ";Port=" + env("TARN_PG_PORT") +
               ";Database=" + name_ + ";Username=" + env("TARN_PG_USER") + ";";
    }
    // The rows of a query, one line each with "|" between columns, by the psql shell.
    std::string query(const std::string& sql) const {
        std::string text;
        if (FILE* pipe = popen(psql_command(sql, name_).c_str(), "r")) {
            for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) text += static_cast<char>(c);
            pclose(pipe);
        }
        return text;
    }

private:
    static std::string env(const char* name) { return std::getenv(name); }

    static std::string psql_command(const std::string& sql, const std::string& database) {
        return "psql -X -A -t -q -v ON_ERROR_STOP=1 -h '" + env("TARN_PG_HOST") + "' -p '" + env("TARN_PG_PORT") +
               "' -U '" + env("TARN_PG_USER") + "' -d '" + database + "' -c '" + sql + "' 2>/dev/null";
    }
    static bool psql(const std::string& sql) {
        return std::system((psql_command(sql, "postgres") + " >/dev/null").c_str()) == 0;
    }

    static inline int made_ = 0;
    std::string name_;
};

// Skips the test, or fails it in continuous integration, when there is no cluster.
#define TARN_REQUIRE_PG_CLUSTER()                                                      \
    do {                                                                               \
        const std::string missing = PgDatabase::missing_cluster();                    \
        if (missing.empty()) break;                                                    \
        if (PgDatabase::cluster_required()) FAIL() << missing;                         \
        GTEST_SKIP() << missing;                                                       \
    } while (false)
