/*
 * Exercises RECORDS_TRACK without a driver, on empty records told apart by their addresses.
 * Positions count from 1, and the array is compared whole after a change to show how the other
 * rows moved.
 */
#include "failure_text.h"
#include "fixed_type_catalog.h"

#include <gtest/gtest.h>

#include "odbc/database.h"
#include "recordsets/records_track.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

class RecordsTrack : public ::testing::Test {
protected:
    std::shared_ptr<RECORD> row() { return std::make_shared<RECORD>(database, catalog); }

    const std::shared_ptr<const TypeCatalog> catalog = std::make_shared<FixedTypeCatalog>(FixedTypeCatalog::sqlite());
    // Declared before the track, so it is destroyed after it: the records the track still holds
    // were made over this database.
    DATABASE database;
    RECORDS_TRACK track;
};

TEST_F(RecordsTrack, RowsMakeRoomForInsertedOnesAndCloseUpBehindDeletedOnes) {
    const auto a = row();
    const auto b = row();
    const auto c = row();
    track.put(a, 1);
    track.put(c, 3);
    EXPECT_EQ(track.count(), 3);
    EXPECT_EQ(track.item(2), nullptr) << "a row never put";
    // Inserting at 2 moves the empty place and c up by one, to 3 and 4. Deleting 3 then takes out
    // the empty place, and c returns to 3.
    track.insert(b, 2);
    EXPECT_EQ(track.array(), (std::vector<std::shared_ptr<RECORD>>{a, b, nullptr, c}));
    track.delete_(3);
    EXPECT_EQ(track.array(), (std::vector<std::shared_ptr<RECORD>>{a, b, c}));
    track.insert(a, 4);
    EXPECT_EQ(track.item(4), a) << "one past the last row";
    EXPECT_TRUE(track.was_here(4));
    EXPECT_FALSE(track.was_here(5));
    // -1 stands for the end of the rows, which counts as visited only once set_reached was called,
    // however many rows are held.
    EXPECT_FALSE(track.was_here(-1));
    track.set_reached();
    EXPECT_TRUE(track.was_here(-1));
}

TEST_F(RecordsTrack, PositionsOutsideTheRowsAreRefused) {
    const auto a = row();
    track.put(a, 1);
    const struct {
        const char* what;
        std::function<void()> call;
        const char* failure;
    } cases[] = {
        {"put at 0", [&] { track.put(row(), 0); }, "(11) RECORDS_TRACK.put: out of range"},
        {"insert two past the last", [&] { track.insert(row(), 3); }, "(11) RECORDS_TRACK.insert: out of range"},
        {"insert at 0", [&] { track.insert(row(), 0); }, "(11) RECORDS_TRACK.insert: out of range"},
        {"delete past the last", [&] { track.delete_(2); }, "(11) RECORDS_TRACK.delete: out of range"},
        {"delete at -1", [&] { track.delete_(-1); }, "(11) RECORDS_TRACK.delete: out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(failure_of(c.call), c.failure);
        // A refused call must leave the track unchanged; the cases share one track, so a leftover
        // would also upset those that follow.
        EXPECT_EQ(track.array(), std::vector<std::shared_ptr<RECORD>>{a});
    }
}

}  // namespace
