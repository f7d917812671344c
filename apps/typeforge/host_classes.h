#pragma once

// Registers every class the wizard's forms reach, the model's among them, once per process.
void register_host_classes();
