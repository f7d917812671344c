#include "catalogs/catalog_query.h"

#include "odbc/database.h"

void CATALOG_QUERY::reattach() {
    if (!is_attached()) attach(*database_);
}

void CATALOG_QUERY::on_attach() {
    SIMPLE_QUERY::on_attach();
    init_parameters();
}
