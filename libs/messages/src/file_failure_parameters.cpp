/*
 * Lists file name, step and reason as parameters 1 to 3.
 */
#include "messages/file_failure_parameters.h"

Parameters file_failure_parameters(const std::string& file, const files::FileFailure& failure) {
    return {file, std::string(files::step_name(failure.step())), failure.reason()};
}
