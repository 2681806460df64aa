#pragma once

// For a test program that stands in front of a function of a library, or of the runtime, and passes the
// call on.

#include <dlfcn.h>

#include <cstdlib>

/// The definition that this program's own stands in front of, by its linker name.
template <class Function>
Function* passedOn(const char* name) {
    auto* function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!function) std::abort();
    return function;
}
