/*
 * Forwards both jumps to the record set, passing the cursor along.
 */
#include "recordsets/rs_cursor.h"

#include "recordsets/recordset.h"

void RS_CURSOR::at(int n) { target().at(*this, n); }
void RS_CURSOR::move(int k) { target().move(*this, k); }
