#include "host_rows.h"

#include "fields/field.h"
#include "fields/tarn_miscellaneous.h"
#include "tables/db_table.h"

std::string TableRow::name() const { return table_->name().value_or(""); }

std::string TableRow::type() const { return table_->type().value_or(""); }

std::string FieldRow::name() const { return field_->name(); }

std::string FieldRow::field_type() const { return std::string(TARN_MISCELLANEOUS::field_type(field_->type())); }

std::string FieldRow::field_sql_type() const {
    return std::string(TARN_MISCELLANEOUS::field_sql_type(field_->sql_type()));
}

std::int32_t FieldRow::precision() const { return field_->precision(); }

std::int32_t FieldRow::scale() const { return field_->scale(); }

bool FieldRow::is_required() const { return field_->attributes().is_required(); }
