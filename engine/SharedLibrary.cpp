/*
 * Opens a library and looks up its exports by name, keeping the first failure as text.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file) : file_(file) {
    // RTLD_NOW resolves undefined symbols here, so a missing one fails the open, not a later call.
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : fmt::format("{0} cannot be opened", file);
    }
}

void* SharedLibrary::Find(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = fmt::format("{0} has no {1}", file_, name);
    return found;
}

}  // namespace engine
