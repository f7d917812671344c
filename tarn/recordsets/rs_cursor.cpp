#include "recordsets/rs_cursor.h"

#include "recordsets/recordset.h"

void RS_CURSOR::activate() {
    if (!finished_) return;
    finished_ = false;
    position_ = 0;
    target_->check_in(*this);
}

void RS_CURSOR::stop() {
    if (!finished_) {
        finished_ = true;
        target_->check_out(*this);
    }
    position_ = 0;
}

void RS_CURSOR::first() { target_->first(*this); }
void RS_CURSOR::forth() { target_->forth(*this); }
void RS_CURSOR::back() { target_->back(*this); }
void RS_CURSOR::last() { target_->last(*this); }
void RS_CURSOR::at(int n) { target_->at(*this, n); }
void RS_CURSOR::move(int k) { target_->move(*this, k); }
