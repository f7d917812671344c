/*
 * Turns a thrown TarnFailure into its text; other exceptions pass through.
 */
#include "failure_text.h"

#include "odbc/tarn_failure.h"

std::string failure_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const TarnFailure& failure) {
        return failure.what();
    }
    return "";
}
