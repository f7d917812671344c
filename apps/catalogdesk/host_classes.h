#pragma once

// Registers CATALOGDESK and the adapters of the message project its forms show, once per process.
void register_host_classes();
