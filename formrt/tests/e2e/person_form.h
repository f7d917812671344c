#pragma once

#include <string>

// The person form of widgethost: form 1 "Person" of PERSON with ids 100 to 113: "Save",
// string edit of name (trimmed, update event calls changed), integer edit of age (0-150),
// double edit of height (0-3), base-16 edit of mask, check box "VIP", radios "Bronze",
// "Silver", "Gold" on level (1-3), combo box of kind ("low" 10, "mid" 20, "high" 30), trackbar
// of volume (0-95), tabs on page showing form 2 "Main" (a label) and form 3 "More" (a progress
// bar of volume), "OK" (default, confirm) and "Cancel" (cancel, dismiss). Editable widgets are
// tab stops. False when the base cannot be saved.
bool write_person_base(const std::string& path);

// The person form of a Java program, class demo/Person: form 1 with a date-time picker of born
// (format dd.MM.yyyy), a sub-window showing form 2 of partner (an edit of name) and a cancel
// button "Close" calling dismiss.
bool write_java_person_base(const std::string& path);
