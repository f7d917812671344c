/*
 * Throws a DeveloperException carrying the given name, so raise does not return.
 */
#include <formhost/exception_service.h>

void ExceptionService::raise(const std::string& name) const { throw DeveloperException(name); }
