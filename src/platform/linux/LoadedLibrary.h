// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A shared library opened when a call of it is first needed, for libraries
// that only some runs use: a run that never makes their calls neither links
// nor loads them, nor the libraries they bring. Once opened, a library
// stays loaded for the process.

#include <dlfcn.h>

namespace garbolin::linux_backend {

class LoadedLibrary {
  public:
    explicit LoadedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {}

    // Points `call` at the library's function or object `name`; a missing
    // one makes the library incomplete.
    template <typename Symbol>
    void bind(Symbol*& call, const char* name) {
        call = handle_ != nullptr ? reinterpret_cast<Symbol*>(dlsym(handle_, name)) : nullptr;
        complete_ = complete_ && call != nullptr;
    }

    // Whether the library was opened and has every symbol bound.
    bool complete() const { return handle_ != nullptr && complete_; }

  private:
    void* handle_;
    bool complete_ = true;
};

}  // namespace garbolin::linux_backend
