#include "loomrun/dragged_object.h"

namespace {

jobject dragged = nullptr;

}  // namespace

jobject loomrun_dragged_object() { return dragged; }

void loomrun_set_dragged_object(jobject object) { dragged = object; }
