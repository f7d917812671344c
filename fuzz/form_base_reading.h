#pragma once

#include <exception>

#include "failures.h"
#include "vlbase.h"

// Reads into a fresh base the way opening one does: the base is current while it reads, and a
// failure the store's exports turn into their failure result is the reader's answer.
template <class Read>
void read_form_base(Read read) {
    loomstore::vlbase base;
    loomstore::vlbase::SetCurrent(&base);
    try {
        read(base);
    } catch (const std::exception&) {
    } catch (const loomstore::mexception&) {
    } catch (const loomstore::file_exception&) {
    }
}
