#pragma once

class CLOOMRUN_AbstractWidget;

// Closes the window of the widget's form as its close box would; an MDI child goes through
// its MDI client. Nothing without a form.
void destroy_form_window(CLOOMRUN_AbstractWidget* widget);
