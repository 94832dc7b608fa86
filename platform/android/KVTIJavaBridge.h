#pragma once
// Calls into Java classes and objects by name, as the native plug-ins of the
// maker are reached on Android: a static method of a class, or a method of an
// object a call returned, with plain arguments. Any call may throw
// KVTAndroidException for a failure on the Java side. The bridge of the
// running app registers as the instance; without one (off a device) every
// call is skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KVT::Platform::Android {

// A Java object a call returned (0: none).
struct KVTJavaObject {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const KVTJavaObject&) const = default;
};

// An argument or a result: none, a boolean, an int, a String or an object.
using KVTJavaValue = std::variant<std::monostate, bool, std::int32_t, std::string, KVTJavaObject>;

class KVTIJavaBridge {
public:
    virtual ~KVTIJavaBridge() = default;
    // Whether the class can be found.
    virtual bool HasClass(std::string_view className) = 0;
    virtual KVTJavaValue CallStatic(std::string_view className, std::string_view method,
                                    const std::vector<KVTJavaValue>& arguments) = 0;
    virtual KVTJavaValue CallObject(KVTJavaObject object, std::string_view method,
                                    const std::vector<KVTJavaValue>& arguments) = 0;
    // The current activity (the engine player's "currentActivity").
    virtual KVTJavaObject CurrentActivity() = 0;
    // A proxy object implementing the Java interface, for callbacks.
    virtual KVTJavaObject MakeProxy(std::string_view interfaceName) = 0;

    static KVTIJavaBridge* Instance() { return instance_; }
    static void SetInstance(KVTIJavaBridge* bridge) { instance_ = bridge; }

private:
    static inline KVTIJavaBridge* instance_ = nullptr;
};

}  // namespace KVT::Platform::Android
