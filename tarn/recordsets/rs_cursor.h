#pragma once

class RECORDSET;

// A position in a record set; stopped at position 0. Its record set knows its active cursors, so
// a cursor stays where it was made.
class RS_CURSOR {
public:
    explicit RS_CURSOR(RECORDSET& target) : target_(&target) {}
    RS_CURSOR(const RS_CURSOR&) = delete;
    RS_CURSOR& operator=(const RS_CURSOR&) = delete;
    ~RS_CURSOR() { stop(); }

    bool is_finished() const { return finished_; }
    int position() const { return position_; }
    RECORDSET& target() const { return *target_; }
    void activate();
    void stop();
    void set_position(int n) { position_ = n; }

    void first();
    void forth();
    void back();
    void last();
    void at(int n);
    void move(int k);

private:
    RECORDSET* target_;
    int position_ = 0;
    bool finished_ = true;
};
