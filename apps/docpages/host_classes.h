#pragma once

// Registers DOCPAGES, the repository's hosts and QNAPI_SERVER with corerun, once per process.
void register_host_classes();
