#pragma once
// A shared library opened at run time (dlopen) and closed with its owner.
// Libraries that only some runs need (sound in a window, video in a message
// box) are opened on first use, so a run that never needs them neither maps
// their pages nor pays for linking them at start-up.
#include <string>

namespace Engine {

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Opens the library by file name (found as the dynamic linker finds it);
    // false with the linker's reason in *error.
    bool Open(const std::string& fileName, std::string* error = nullptr);
    bool IsOpen() const { return handle_ != nullptr; }

    // The address of an exported symbol; null, with the reason in *error,
    // when the library lacks it.
    void* Symbol(const char* name, std::string* error = nullptr) const;

    // Points `function` at the exported function `name`; false when absent.
    template <typename Function>
    bool Bind(Function*& function, const char* name, std::string* error = nullptr) const {
        function = reinterpret_cast<Function*>(Symbol(name, error));
        return function != nullptr;
    }

private:
    void* handle_ = nullptr;
};

}  // namespace Engine
