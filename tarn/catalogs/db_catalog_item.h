#pragma once

// An entry of a catalog, knowing its number there (from 1, in the order it was put).
class DB_CATALOG_ITEM {
public:
    int index() const { return index_; }
    void set_index(int n) { index_ = n; }

private:
    int index_ = 0;
};
