/*
 * Keeps a reference to the output object and hands it out.
 */
#include "messages/output_server.h"

OUTPUT_SERVER::OUTPUT_SERVER(PROJECT_OUTPUT& po) : po_(po) {}

PROJECT_OUTPUT& OUTPUT_SERVER::po() const {
    return po_;
}
