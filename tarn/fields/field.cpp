/*
 * Keeps one nullable value, converts it between kinds on reading and writing, and moves it to and
 * from the chunk exchanged with the data source. A flat field keeps its value in its attributes, a
 * typed one in value_, and hold is where that choice is made for writes. The typed writers switch
 * on the field's kind, convert, and pass the result to the writer of that kind, which ends in
 * store; nulls end in become_null. save copies the value into the chunk, and load reads the chunk
 * back through the same writers, so null flag and touch follow the same path.
 */
#include "fields/field.h"

#include "fields/blob_extensible.h"
#include "fields/data_type_constants.h"
#include "fields/tarn_miscellaneous.h"
#include "fields/tarn_type_convertor.h"
#include "fields/type_analyzer.h"
#include "odbc/tarn_error_handler.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

namespace {

using K = DATA_TYPE_CONSTANTS;
using C = TARN_TYPE_CONVERTOR;

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The failure names the field's own feature rather than the conversion's.
int truncated(double x, std::string_view class_name, std::string_view feature) {
    // A float argument widens to double without loss, so one range test serves real and double
    // fields alike.
    if (!C::fits_integer(x)) TARN_ERROR_HANDLER::fail(class_name, feature, std::nullopt, 11);
    return C::d2i(x);
}

}  // namespace

FIELD::FIELD(std::shared_ptr<FIELD_ATTRIBUTES> attributes) : attributes_(std::move(attributes)) {
    // The required flag is tested first because set_null can refuse a required field. Such a field
    // starts with the zero of its simple kind instead.
    if (!attributes_->is_required()) {
        set_null();
        return;
    }
    switch (type()) {
    case K::boolean_type:
        value_ = false;
        break;
    case K::character_type:
        value_ = '\0';
        break;
    case K::integer_type:
        value_ = 0;
        break;
    case K::real_type:
        value_ = 0.0f;
        break;
    case K::double_type:
        value_ = 0.0;
        break;
    // Strings, dates and blobs have no zero set here, so value_ stays as it was initialized.
    default:
        break;
    }
}

// Failures show this name. A flat field reports plain FIELD even once it has a kind.
std::string_view FIELD::class_name() const { return attributes_->is_flat() ? "FIELD" : typed_class_name(type()); }

std::string_view FIELD::typed_class_name(int kind) {
    // Three blob kinds share one name, so the range test replaces three cases.
    if (K::is_blob_type(kind)) return "BLOB_FIELD";
    switch (kind) {
    case K::boolean_type:
        return "BOOLEAN_FIELD";
    case K::character_type:
        return "CHARACTER_FIELD";
    case K::integer_type:
        return "INTEGER_FIELD";
    case K::real_type:
        return "REAL_FIELD";
    case K::double_type:
        return "DOUBLE_FIELD";
    case K::date_type:
        return "DATE_FIELD";
    case K::time_type:
        return "TIME_FIELD";
    case K::datetime_type:
        return "DATETIME_FIELD";
    case K::string_type:
        return "STRING_FIELD";
    default:
        return "FIELD";
    }
}

// Used by the writers: an undecided kind, 1000, takes a value only when the field is flat. A typed
// field needs exactly k.
bool FIELD::valid_or_unknown_type(int k) const {
    return type() == k || (type() == K::unknown_type && attributes_->is_flat());
}

// Looser than valid_or_unknown_type, since kind 1000 matches any k whether or not the field is
// flat.
bool FIELD::valid_value_type(int k) const { return type() == K::unknown_type || type() == k; }

// Must not return: the readers end on this call without a result of their own.
void FIELD::illegal(std::string_view feature) const { TARN_ERROR_HANDLER::fail(class_name(), feature, std::nullopt, 8); }

bool FIELD::to_boolean() const {
    // Null is answered before the kind is looked at, so a null field of a kind that cannot convert
    // gives false and not failure 8. The other readers keep this order too.
    if (is_void()) return false;
    switch (type()) {
    case K::boolean_type:
        return held<bool>();
    case K::string_type:
        return C::s2b(held<std::string>());
    case K::integer_type:
        return C::i2b(held<int>());
    case K::character_type:
        return C::c2b(held<char>());
    default:
        illegal("to_boolean");
    }
}

char FIELD::to_character() const {
    if (is_void()) return '\0';
    switch (type()) {
    case K::character_type:
        return held<char>();
    case K::string_type:
        return C::s2c(held<std::string>());
    case K::boolean_type:
        return C::b2c(held<bool>());
    default:
        illegal("to_character");
    }
}

// Reading and writing are not symmetric: a boolean field is refused here with failure 8, while
// put_boolean does write into an integer field.
int FIELD::to_integer() const {
    if (is_void()) return 0;
    switch (type()) {
    case K::integer_type:
        return held<int>();
    case K::string_type:
        return C::s2i(held<std::string>());
    case K::real_type:
        // A value outside the int range ends in failure 11 under the name to_integer.
        return truncated(held<float>(), class_name(), "to_integer");
    case K::double_type:
        return truncated(held<double>(), class_name(), "to_integer");
    default:
        illegal("to_integer");
    }
}

float FIELD::to_real() const {
    if (is_void()) return 0;
    switch (type()) {
    case K::real_type:
        return held<float>();
    case K::string_type:
        return C::s2r(held<std::string>());
    case K::integer_type:
        return C::i2r(held<int>());
    case K::double_type:
        // Narrows to float, so digits beyond float precision are lost.
        return C::d2r(held<double>());
    default:
        illegal("to_real");
    }
}

double FIELD::to_double() const {
    if (is_void()) return 0;
    switch (type()) {
    case K::double_type:
        return held<double>();
    case K::string_type:
        return C::s2w(held<std::string>());
    case K::integer_type:
        return C::i2d(held<int>());
    case K::real_type:
        return C::r2d(held<float>());
    default:
        illegal("to_double");
    }
}

std::optional<Date> FIELD::to_date() const {
    if (is_void()) return std::nullopt;
    if (type() == K::date_type) return held<Date>();
    // Only the date part is returned. A time field has none and ends in failure 8.
    if (type() == K::datetime_type) return C::dt2d(held<DateTime>());
    illegal("to_date");
}

std::optional<Time> FIELD::to_time() const {
    if (is_void()) return std::nullopt;
    if (type() == K::time_type) return held<Time>();
    if (type() == K::datetime_type) return C::dt2t(held<DateTime>());
    illegal("to_time");
}

std::optional<DateTime> FIELD::to_datetime() const {
    if (is_void()) return std::nullopt;
    if (type() == K::datetime_type) return held<DateTime>();
    if (type() == K::date_type) return C::d2dt(held<Date>());
    if (type() == K::time_type) return C::t2dt(held<Time>());
    illegal("to_datetime");
}

std::shared_ptr<BLOB> FIELD::to_blob() {
    // A null field or one holding another kind gives a null pointer instead of failure 8.
    // Otherwise the result is the field's own blob, shared and not copied.
    if (is_void() || !std::holds_alternative<std::shared_ptr<BLOB>>(cell())) return nullptr;
    return held<std::shared_ptr<BLOB>>();
}

// Changes the value alone; the null flag and touch are left to the caller. get_blob depends on
// this to exchange its buffer quietly.
void FIELD::hold(Value v) {
    if (attributes_->is_flat()) {
        attributes_->set_value(std::move(v));
    } else {
        value_ = std::move(v);
    }
}

// The last step of each successful write: the value is placed, the null flag cleared, then touch
// called.
void FIELD::store(Value v) {
    hold(std::move(v));
    is_null_ = false;
    touch();
}

void FIELD::put_boolean(std::optional<bool> v) {
    if (!v) return set_null();
    // A converted value goes to the writer of the field's own kind. That writer has no case for
    // its own kind, so it reaches its default branch and stores, and the calls cannot circle. For
    // example, true on an integer field goes through b2i to put_integer and is stored there as an
    // int.
    switch (type()) {
    case K::integer_type:
        return put_integer(C::b2i(*v));
    case K::character_type:
        return put_character(C::b2c(*v));
    case K::string_type:
        return put_string(C::b2s(*v));
    default:
        if (!valid_or_unknown_type(K::boolean_type)) illegal("put_boolean");
        store(*v);
    }
}

void FIELD::put_character(std::optional<char> v) {
    if (!v) return set_null();
    switch (type()) {
    case K::boolean_type:
        return put_boolean(C::c2b(*v));
    case K::string_type:
        return put_string(C::c2s(*v));
    default:
        if (!valid_or_unknown_type(K::character_type)) illegal("put_character");
        store(*v);
    }
}

// Real and double fields take the number converted. A string field is refused with failure 8,
// although to_integer can read one.
void FIELD::put_integer(std::optional<int> v) {
    if (!v) return set_null();
    switch (type()) {
    case K::real_type:
        return put_real(C::i2r(*v));
    case K::double_type:
        return put_double(C::i2d(*v));
    default:
        if (!valid_or_unknown_type(K::integer_type)) illegal("put_integer");
        store(*v);
    }
}

void FIELD::put_real(std::optional<float> v) {
    if (!v) return set_null();
    switch (type()) {
    case K::integer_type:
        // The range is checked under the name put_real before put_integer is called, so a failure
        // leaves the old value in place.
        return put_integer(truncated(*v, class_name(), "put_real"));
    case K::double_type:
        return put_double(C::r2d(*v));
    default:
        if (!valid_or_unknown_type(K::real_type)) illegal("put_real");
        store(*v);
    }
}

void FIELD::put_double(std::optional<double> v) {
    if (!v) return set_null();
    switch (type()) {
    case K::integer_type:
        return put_integer(truncated(*v, class_name(), "put_double"));
    case K::real_type:
        // A double written to a real field keeps float precision only.
        return put_real(C::d2r(*v));
    default:
        if (!valid_or_unknown_type(K::double_type)) illegal("put_double");
        store(*v);
    }
}

void FIELD::put_string(const std::optional<std::string>& v) {
    if (!v) return set_null();
    // Text is converted to the field's kind before it is stored. Blob kinds have no case and end
    // in failure 8.
    switch (type()) {
    case K::boolean_type:
        return put_boolean(C::s2b(*v));
    case K::character_type:
        return put_character(C::s2c(*v));
    case K::integer_type:
        return put_integer(C::s2i(*v));
    case K::real_type:
        return put_real(C::s2r(*v));
    case K::double_type:
        return put_double(C::s2w(*v));
    case K::date_type:
        return put_date(C::s2d(*v));
    case K::time_type:
        return put_time(C::s2t(*v));
    case K::datetime_type:
        return put_datetime(C::s2dt(*v));
    default:
        if (!valid_or_unknown_type(K::string_type)) illegal("put_string");
    }
    // The kind is fixed first, so the precision of the data source's type applies.
    if (type() == K::unknown_type) attributes_->set_value(*v);
    std::string text = *v;
    const int precision = attributes_->precision();
    if (static_cast<int>(text.size()) > precision) {
        // Sizes count bytes. With precision 5, the seven bytes "abcdefg" raise the precision of a
        // flat, not bindable field to 7 and stay whole; any other field keeps "abcde", without a
        // failure.
        if (attributes_->is_flat() && !attributes_->is_bindable()) {
            attributes_->set_precision(static_cast<int>(text.size()));
        } else {
            // The lower bound of 0 matters because a negative precision cast to size_t would ask
            // for a huge string.
            text.resize(static_cast<std::size_t>(std::max(precision, 0)));
        }
    }
    store(std::move(text));
}

void FIELD::put_date(const std::optional<Date>& v) {
    if (!v) return set_null();
    // A datetime field takes the date widened by d2dt, so its kind never changes to date.
    if (type() == K::datetime_type) return put_datetime(C::d2dt(*v));
    if (!valid_or_unknown_type(K::date_type)) illegal("put_date");
    store(*v);
}

void FIELD::put_time(const std::optional<Time>& v) {
    if (!v) return set_null();
    if (type() == K::datetime_type) return put_datetime(C::t2dt(*v));
    if (!valid_or_unknown_type(K::time_type)) illegal("put_time");
    store(*v);
}

void FIELD::put_datetime(const std::optional<DateTime>& v) {
    if (!v) return set_null();
    // Narrowing drops a part: a date field keeps the date only, a time field the time only.
    if (type() == K::date_type) return put_date(C::dt2d(*v));
    if (type() == K::time_type) return put_time(C::dt2t(*v));
    if (!valid_or_unknown_type(K::datetime_type)) illegal("put_datetime");
    store(*v);
}

void FIELD::put_blob(const std::shared_ptr<BLOB>& v) {
    if (!v) return set_null();
    // The pointer itself is stored, so the caller and the field share one blob and later changes
    // to it show in both.
    store(v);
}

void FIELD::put(const Value& v) {
    std::visit(
        [this](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // The tests match exact types, so a char cannot slip into put_integer. What remains
            // for the last branch is the blob pointer, and a null one makes the field null.
            if constexpr (std::is_same_v<T, std::monostate>) set_null();
            else if constexpr (std::is_same_v<T, bool>) put_boolean(x);
            else if constexpr (std::is_same_v<T, char>) put_character(x);
            else if constexpr (std::is_same_v<T, int>) put_integer(x);
            else if constexpr (std::is_same_v<T, float>) put_real(x);
            else if constexpr (std::is_same_v<T, double>) put_double(x);
            else if constexpr (std::is_same_v<T, std::string>) put_string(x);
            else if constexpr (std::is_same_v<T, Date>) put_date(x);
            else if constexpr (std::is_same_v<T, Time>) put_time(x);
            else if constexpr (std::is_same_v<T, DateTime>) put_datetime(x);
            else put_blob(x);
        },
        v);
}

void FIELD::set_null() {
    // An expanded string, date, time or datetime field may become null even when required. A
    // required integer field may not and raises failure 12.
    const bool may_be_null = attributes_->is_expanded() && (type() == K::string_type || K::is_datetime_type(type()));
    if (!may_be_null && attributes_->is_required()) {
        TARN_ERROR_HANDLER::fail(class_name(), "set_null", "value is required", 12);
    }
    become_null();
}

// Skips the required test, which set_null makes first. load calls it directly for nulls coming
// from the data source.
void FIELD::become_null() {
    is_null_ = true;
    hold(Value{});
    touch();
}

void FIELD::get_date(Date& d) const {
    // A null field leaves d untouched, so the caller's earlier value remains; get_time and
    // get_datetime do the same.
    if (const auto v = to_date()) C::d2d(*v, d);
}

void FIELD::get_time(Time& t) const {
    if (const auto v = to_time()) C::t2t(*v, t);
}

void FIELD::get_datetime(DateTime& dt) const {
    if (const auto v = to_datetime()) C::dt2dt(*v, dt);
}

void FIELD::get_blob(const std::shared_ptr<BLOB>& b) {
    // This local pointer keeps the old blob alive while its bytes are copied and until the field
    // has let go of it.
    const std::shared_ptr<BLOB> held = to_blob();
    if (!held) return;
    // b must not be null. It is sized before the copy so that move has room for all the bytes.
    b->resize(held->size());
    b->move(*held, 0, 0, held->size());
    b->set_end_of_data(true);
    // The field now holds the caller's blob. hold is used and not store, so the null flag stays
    // and touch is not called.
    hold(b);
}

void* FIELD::to_external() {
    // Only a typed field of a simple kind or a string has storage here whose address can be given
    // out; the rest raise failure 12.
    const bool addressable = K::is_type_simple(type()) || type() == K::string_type;
    if (attributes_->is_flat() || !addressable) TARN_ERROR_HANDLER::fail(class_name(), "to_external", std::nullopt, 12);
    if (is_void()) return nullptr;
    // Visits value_ by reference because the address must outlast the call. It points into the
    // current value, so a later write may make it stale.
    return std::visit(
        [](auto& x) -> void* {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) return x.data();
            else if constexpr (std::is_arithmetic_v<T>) return &x;
            else return nullptr;
        },
        value_);
}

bool FIELD::valid_object_type(const Value& v) const {
    const int kind = TYPE_ANALYZER().analyze(v);
    // The first test shuts out kind 1000 for the value, which would otherwise pass on a field of
    // unknown kind.
    return K::valid_type(kind) && valid_value_type(kind);
}

void FIELD::add_integer(int64_t n, std::string_view feature) {
    // The sum is taken in 64 bits so the range test sees it before narrowing: 2147483647 plus 1
    // gives 2147483648, which raises failure 11 and leaves the field as it was. A null field
    // counts as 0 and is no longer null afterwards.
    const int64_t sum = to_integer() + n;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max()) {
        TARN_ERROR_HANDLER::fail(class_name(), feature, std::nullopt, 11);
    }
    put_integer(static_cast<int>(sum));
}

int FIELD::length() const {
    // For strings this is the size of the current text; other kinds report the size from the
    // attributes, even when null.
    if (type() == K::string_type) return is_void() ? 0 : static_cast<int>(held<std::string>().size());
    return attributes_->max_size();
}

int FIELD::storage_size() const {
    if (is_null_) return 0;
    // One byte more than the text, so "abc" needs 4, while a null field needs 0.
    if (type() == K::string_type) return length() + 1;
    return attributes_->max_size();
}

std::string FIELD::out_date(const Date& d) {
    // Month and day are padded but the year is not: year 2024, month 3, day 7 gives 2024-03-07.
    return std::to_string(d.year) + "-" + two_digits(d.month) + "-" + two_digits(d.day);
}

// The second carries its milliseconds, so two_digits cannot pad it and the zero is added by hand:
// second 7 with 250 milliseconds puts "0" before number_text(7.25).
std::string FIELD::out_time(const Time& t) {
    return two_digits(t.hour) + ":" + two_digits(t.minute) + ":" + (t.second < 10 ? "0" : "") +
           C::number_text(t.fine_second());
}

std::string FIELD::out_datetime(const DateTime& dt) { return out_date(dt.date) + " " + out_time(dt.time); }

std::string FIELD::text_of(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // Null gives empty text, as a null blob pointer does, so the result does not tell null
            // from an empty string.
            if constexpr (std::is_same_v<T, std::monostate>) return "";
            else if constexpr (std::is_same_v<T, bool>) return x ? "True" : "False";
            else if constexpr (std::is_same_v<T, char>) return std::string(1, x);
            else if constexpr (std::is_same_v<T, int>) return std::to_string(x);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) return C::number_text(x);
            else if constexpr (std::is_same_v<T, std::string>) return x;
            else if constexpr (std::is_same_v<T, Date>) return out_date(x);
            else if constexpr (std::is_same_v<T, Time>) return out_time(x);
            else if constexpr (std::is_same_v<T, DateTime>) return out_datetime(x);
            else return x ? x->to_string() : "";
        },
        v);
}

void FIELD::save() {
    CHUNK& chunk = attributes_->chunk();
    // A blob is marked with a null length like a null value; its content does not go into the
    // chunk here.
    if (is_void() || K::is_blob_type(type())) {
        chunk.set_null_length();
        return;
    }
    // Suits the fixed-size kinds; save_string replaces it with the length of the text.
    chunk.set_length(attributes_->max_size());
    const TARN_MISCELLANEOUS::Bytes at = chunk.data();
    switch (type()) {
    case K::boolean_type:
        return TARN_MISCELLANEOUS::c_poke_boolean(at, held<bool>());
    case K::character_type:
        return TARN_MISCELLANEOUS::c_poke_character(at, held<char>());
    case K::integer_type:
        if (sql_type() == SQL_SMALLINT) {
            // The cast to int16_t would otherwise change the number: 40000 lies above 32767 and
            // raises failure 11.
            if (held<int>() < std::numeric_limits<int16_t>::min() || held<int>() > std::numeric_limits<int16_t>::max()) {
                TARN_ERROR_HANDLER::fail(class_name(), "save", std::nullopt, 11);
            }
            return TARN_MISCELLANEOUS::c_poke_smallint(at, static_cast<int16_t>(held<int>()));
        }
        return TARN_MISCELLANEOUS::c_poke_integer(at, held<int>());
    case K::real_type:
        return TARN_MISCELLANEOUS::c_poke_real(at, held<float>());
    case K::double_type:
        return TARN_MISCELLANEOUS::c_poke_double(at, held<double>());
    case K::date_type:
        return TARN_MISCELLANEOUS::poke_date(at, held<Date>());
    case K::time_type:
        return TARN_MISCELLANEOUS::poke_time(at, held<Time>());
    case K::datetime_type:
        return TARN_MISCELLANEOUS::poke_datetime(at, held<DateTime>());
    default:
        // Also takes a field of unknown kind, which is sent as its text.
        save_string();
    }
}

void FIELD::save_string() {
    CHUNK& chunk = attributes_->chunk();
    const std::string text = is_void() ? std::string() : out();
    // Empty text is sent as a null length, so the data source receives it as null.
    if (text.empty()) {
        chunk.set_null_length();
        return;
    }
    TARN_MISCELLANEOUS::poke_string(chunk.data(), text);
    chunk.set_length(static_cast<SQLLEN>(text.size()));
}

void FIELD::load() {
    CHUNK& chunk = attributes_->chunk();
    // Blobs are handled before the null test and without reading the chunk: the field just gets a
    // new BLOB_EXTENSIBLE of its kind.
    if (K::is_blob_type(type())) {
        put_blob(std::make_shared<BLOB_EXTENSIBLE>(BLOB_EXTENSIBLE::portion, type()));
        return;
    }
    // What the data source holds is taken as it is, also a null in a column it calls required.
    if (chunk.is_null_length()) return become_null();
    const TARN_MISCELLANEOUS::ConstBytes at = std::as_const(chunk).data();
    switch (type()) {
    case K::boolean_type:
        return put_boolean(TARN_MISCELLANEOUS::c_pick_boolean(at));
    case K::character_type:
        return put_character(TARN_MISCELLANEOUS::c_pick_character(at));
    case K::integer_type: {
        // Kept in 64 bits so the test below sees the full number before the cast to int. The
        // column width follows sql_type, as in save.
        const int64_t n = sql_type() == SQL_SMALLINT ? TARN_MISCELLANEOUS::c_pick_smallint(at)
                                                     : TARN_MISCELLANEOUS::c_pick_integer(at);
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
            TARN_ERROR_HANDLER::fail(class_name(), "load", std::to_string(n) + " does not fit 32 bits", 11);
        }
        return put_integer(static_cast<int>(n));
    }
    case K::real_type:
        return put_real(TARN_MISCELLANEOUS::c_pick_real(at));
    case K::double_type:
        return put_double(TARN_MISCELLANEOUS::c_pick_double(at));
    case K::date_type:
        return put_date(TARN_MISCELLANEOUS::pick_date(at));
    case K::time_type:
        return put_time(TARN_MISCELLANEOUS::pick_time(at));
    case K::datetime_type:
        return put_datetime(TARN_MISCELLANEOUS::pick_datetime(at));
    case K::string_type:
        // Loaded text passes through put_string, so the precision rule applies to it as well.
        return put_string(TARN_MISCELLANEOUS::pick_string(at));
    default:
        // A field needs a known kind to be loaded; kind 1000 ends in failure 5, although save
        // accepts it.
        TARN_ERROR_HANDLER::fail(class_name(), "load", std::nullopt, 5);
    }
}
