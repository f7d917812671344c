#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// The compiler service's one entry. `request` is a command's block; `reply` is the address of
// a pointer-sized cell that receives the answer's block, or null when no answer is wanted. The
// answer stays the service's until its next call. Returns an HRESULT: 0 on success, 0x80004005
// for an unknown name or a refused load, 0x80070057 for a request that is not a command.
__attribute__((visibility("default"))) int32_t qnapi_dispatch_call(const void* request, void** reply);

#ifdef __cplusplus
}
#endif
