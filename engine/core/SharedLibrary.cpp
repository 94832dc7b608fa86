/*
 * Wraps one dlopen handle whose single owner closes it: moving hands the handle over and leaves
 * the source closed.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace Engine {

SharedLibrary::~SharedLibrary() {
    if (handle_) dlclose(handle_);
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept {
    if (this != &other) {
        if (handle_) dlclose(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

// A library already open is closed first, so after a failed call nothing is open and symbols bound
// from the old one must not be used.
bool SharedLibrary::Open(const std::string& fileName, std::string* error) {
    if (handle_) dlclose(std::exchange(handle_, nullptr));
    handle_ = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_ && error) {
        const char* reason = dlerror();
        *error = reason ? reason : "cannot open " + fileName;
    }
    return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name, std::string* error) const {
    if (!handle_) {
        if (error) *error = "the library is not open";
        return nullptr;
    }
    // Clears any earlier error, so the text read after a failed lookup belongs to this dlsym.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address && error) {
        const char* reason = dlerror();
        *error = reason ? reason : std::string("no symbol ") + name;
    }
    return address;
}

}  // namespace Engine
