#include "docpages.h"

int main() {
    register_docpages_classes();
    DOCPAGES docpages;
    docpages.make();
    return 0;
}
