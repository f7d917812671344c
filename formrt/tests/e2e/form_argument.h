#pragma once

// Reads into form the number a test host program takes as its only, optional argument; without
// one, form keeps its default. False, with form untouched, for anything else.
bool read_form_argument(int argument_count, char** arguments, int& form);
