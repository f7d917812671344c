#include <gtest/gtest.h>

#include "odbc/database.h"
#include "odbc/session.h"
#include "odbc/tarn_server.h"
#include "odbc/unix_odbc.h"

namespace {

// The driver manager, counting the environments it allocates.
class CountingEnvironments final : public UnixOdbc {
public:
    SQLRETURN sqlallocenv(SQLHENV* env) override {
        ++environments;
        return UnixOdbc::sqlallocenv(env);
    }
    int environments = 0;
};

// The test program's first use of the default session is this test's, so the hook's single run
// is seen here.
TEST(Session, InitializeTarnRunsOnceBeforeTheDefaultSessionIsMade) {
    // Outlives the session, which frees its environment through it at exit.
    static CountingEnvironments driver_manager;
    static int runs = 0;
    SESSION::initialize_tarn = [] {
        ++runs;
        TARN_SERVER::api().use(driver_manager);
    };
    DATABASE first;
    first.make();
    DATABASE second;
    second.make();
    EXPECT_EQ(runs, 1);
    // The environment was allocated through what the hook set up, so after it.
    EXPECT_EQ(driver_manager.environments, 1);
    EXPECT_EQ(first.parent(), &SESSION::default_session());
    EXPECT_EQ(second.parent(), &SESSION::default_session());
}

}  // namespace
