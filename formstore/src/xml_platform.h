#pragma once

namespace loomstore {

// Initialises the XML parser platform the first time it succeeds in the process and never
// shuts it down; false while it has not succeeded, after printing why on stderr.
bool init_xml_platform();

}  // namespace loomstore
