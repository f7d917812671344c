#pragma once

// Registers DUMP and the host classes of the rows its forms show, once per process.
void register_host_classes();
