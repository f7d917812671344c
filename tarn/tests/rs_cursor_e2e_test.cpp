/*
 * Compares two ways of moving a record set's cursor: through the container library's cursor base,
 * and through the record set's own methods. Each walk is a list of moves with the place expected
 * after each one, and it runs once each way on a fresh statement. A second test follows the record
 * set's list of cursors, which a cursor enters when it starts to move and leaves when it is
 * stopped or destroyed.
 */
#include "driver_scenarios.h"
#include "sqlite_session.h"

#include "containers/cursor.h"
#include "failure_text.h"
#include "queries/query.h"
#include "recordsets/recordset.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

static_assert(std::is_base_of_v<CURSOR_<RECORDSET>, RS_CURSOR>);
// This rules out copying as well, since a usable copy constructor would also satisfy the trait.
static_assert(!std::is_move_constructible_v<CURSOR_<RECORDSET>>, "a record set holds its cursors' addresses");

class RsCursorOnSqlite : public SqliteSession {
protected:
    void SetUp() override {
        // The base set-up has to run first, because create_t2 needs its connection.
        SqliteSession::SetUp();
        create_t2(db);
    }
};

// T2's rows in one mode, on a statement of their own.
struct RowsOfT2 {
    RowsOfT2(DATABASE& db, bool two_way) {
        select.attach(db);
        if (two_way) {
            rows.attach(db, select);
        } else {
            rows.open_forward_only(db, select);
        }
    }

    // Declared before rows, so the record set is destroyed first and never outlives its query
    // here.
    QUERY select{"select a, b from T2 order by a"};
    RECORDSET rows;
};

// Where the cursor stands: its row number and that row's b, "stopped", or the failure the move
// raised.
std::string after(RECORDSET& rows, const SIMPLE_CURSOR_<RECORDSET>& c, const std::function<void()>& move) {
    // The move runs before anything is read. Its failure takes precedence over the cursor's place,
    // and a stopped cursor is caught next because it has no row whose b could be read.
    const std::string failure = failure_of(move);
    if (!failure.empty()) return failure;
    if (c.is_finished()) return "stopped";
    return std::to_string(c.position()) + " " + rows.field(c, "b").to_string().value_or("null");
}

// A move as code written for the container library's cursors makes it, and as the record set's own.
struct Move {
    // A lambda without captures converts to this plain function pointer, so both forms of a move
    // can sit in one constant.
    void (*through_base)(CURSOR_<RECORDSET>&);
    void (RECORDSET::*own)(SIMPLE_CURSOR_<RECORDSET>&);
};
const Move first{[](CURSOR_<RECORDSET>& c) { c.first(); }, &RECORDSET::first};
const Move forth{[](CURSOR_<RECORDSET>& c) { c.forth(); }, &RECORDSET::forth};
const Move back{[](CURSOR_<RECORDSET>& c) { c.back(); }, &RECORDSET::back};
const Move last{[](CURSOR_<RECORDSET>& c) { c.last(); }, &RECORDSET::last};

struct Walk {
    const char* what;
    bool two_way;
    std::vector<Move> moves;
    std::vector<std::string> seen;
};

// Where each move leaves a cursor that starts on the first row.
std::vector<std::string> walked(DATABASE& db, const Walk& walk, bool through_base) {
    // Each walk opens its own statement, so no walk depends on rows an earlier one has fetched.
    RowsOfT2 t2(db, walk.two_way);
    const std::unique_ptr<RS_CURSOR> c = t2.rows.cursor();
    // The same object as *c, so after() sees where a move through the base has left it.
    CURSOR_<RECORDSET>& base = *c;
    std::vector<std::string> seen;
    for (const Move& m : walk.moves) {
        seen.push_back(after(t2.rows, *c, [&] {
            if (through_base) {
                m.through_base(base);
            } else {
                (t2.rows.*m.own)(*c);
            }
        }));
    }
    return seen;
}

TEST_F(RsCursorOnSqlite, ThroughItsContainerCursorBaseARecordSetCursorWalksAsTheRecordSetMovesIt) {
    // Stepping past either end stops the cursor, and forth from a stop starts over: from row 3 of
    // 3 it gives "stopped", then "1 x". Forward-only rows refuse back, last and a return to first,
    // and such a refusal is listed as the step's result.
    const Walk walks[] = {
        {"two-way, forwards past the end", true, {forth, forth, forth}, {"2 y", "3 z", "stopped"}},
        {"two-way, backwards past the start", true, {last, back, back, back}, {"3 z", "2 y", "1 x", "stopped"}},
        {"two-way, forwards again from a stop", true, {last, forth, forth}, {"3 z", "stopped", "1 x"}},
        {"two-way, back to the first row", true, {forth, forth, first}, {"2 y", "3 z", "1 x"}},
        {"forward-only, forwards past the end", false, {forth, forth, forth}, {"2 y", "3 z", "stopped"}},
        {"forward-only, no way back", false, {forth, back}, {"2 y", "(7) RECORDSET.back: not supported"}},
        {"forward-only, no jump to the end", false, {last}, {"(7) RECORDSET.last: not supported"}},
        {"forward-only, no first row again", false, {forth, first}, {"2 y", "(7) RECORDSET.first: not supported"}},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.what);
        EXPECT_EQ(walked(db, walk, true), walk.seen);
        EXPECT_EQ(walked(db, walk, false), walk.seen);
    }
}

// The container library's own cursor classes walk a record set too, and the record set stops
// them with its other cursors.
TEST_F(RsCursorOnSqlite, RecordSetListsEveryCursorOfItsOwnUntilItStopsOrGoes) {
    RECORDSET rows;
    rows.open(db, "select a, b from T2 order by a");
    const std::unique_ptr<RS_CURSOR> made = rows.cursor();
    const SIMPLE_CURSOR_<RECORDSET>& made_as_base = *made;
    EXPECT_EQ(made_as_base.type_name(), "RS_CURSOR");
    CURSOR_<RECORDSET> two_way(rows);
    EXPECT_EQ(rows.cursors().size(), 1u) << "a new cursor is stopped";
    // Its first move puts this cursor on the list, next to the one from rows.cursor(), which was
    // already on the first row when it was made.
    two_way.last();
    EXPECT_EQ(after(rows, two_way, [] {}), "3 z");
    {
        SIMPLE_CURSOR_<RECORDSET> forwards(rows);
        forwards.first();
        forwards.forth();
        EXPECT_EQ(after(rows, forwards, [] {}), "2 y");
        EXPECT_EQ(rows.cursors().size(), 3u);
    }
    EXPECT_EQ(rows.cursors().size(), 2u) << "a cursor leaves the list as it goes";

    // Refreshing stops both cursors still listed but does not destroy them: they can be asked
    // afterwards and stand at position 0.
    rows.refresh();
    EXPECT_TRUE(rows.cursors().empty());
    // Held by address, as cursors cannot be copied; looking at them as the simple base treats both
    // kinds alike.
    const std::vector<const SIMPLE_CURSOR_<RECORDSET>*> stopped = {made.get(), &two_way};
    for (const SIMPLE_CURSOR_<RECORDSET>* c : stopped) {
        EXPECT_TRUE(c->is_finished());
        EXPECT_EQ(c->position(), 0);
    }
}

}  // namespace
