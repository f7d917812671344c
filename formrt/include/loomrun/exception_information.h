#pragma once

// Dialog 115, modal and without owner: the user picks an exception file of the host's run time,
// whose lines it lists. Returns when the user closes it.
void show_exception_information();
