#pragma once

#include "containers/cursor.h"

#include <string_view>

class RECORDSET;

// A record set stops its cursors when it refreshes or closes.
template <>
inline constexpr bool lists_its_cursors<RECORDSET> = true;

// The cursor a record set hands out: a container cursor that also jumps to a row number or by a
// number of rows. Like every cursor of a record set, it stands at position 0 while stopped, and
// its moves are the record set's.
class RS_CURSOR : public CURSOR_<RECORDSET> {
public:
    explicit RS_CURSOR(RECORDSET& target) : CURSOR_(target) {}

    std::string_view type_name() const override { return "RS_CURSOR"; }
    void at(int n);
    void move(int k);
};
