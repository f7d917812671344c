#pragma once

#include <string>
#include <string_view>

namespace pagesmith {

// Appends the line to the log file, creating it, in one write with O_APPEND, so runs started
// side by side keep their lines whole. A write cut short is finished and an interrupted one
// tried again; when the rest cannot be written, what was written of the line is cut off again
// unless another run appended after it, so the log holds the line whole or not at all. Throws
// files::FileFailure at step open or write.
void append_log_line(const std::string& file, std::string_view line);

}  // namespace pagesmith
