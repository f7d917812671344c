#include "docpages.h"
#include "host_classes.h"

int main() {
    register_host_classes();
    DOCPAGES docpages;
    docpages.make();
    return 0;
}
