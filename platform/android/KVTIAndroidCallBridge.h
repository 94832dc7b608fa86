#pragma once
// The by-name bridge to Android classes: construct an object by class name,
// call static and instance methods by name with int, bool, text and object
// arguments, read static fields, implement an Android interface by an
// app-side proxy, and the raw calls underneath (find a class, find a method
// by its signature, call it, and test, describe and clear a pending Android
// exception). The device's bridge registers as the instance; tests install a
// recording fake; without one the app runs as outside a device.
//
// It sits beside the landed pieces: KVTAndroidBridge holds the maker's
// plug-in (KVTIAndroidPlugin) and Android's system services
// (KVTIAndroidSystem) behind named operations; this bridge is the general
// door that the ad library's client and the Google Play services bridges
// (AndroidBridge and its helpers) call by name.
//
// A call to a class or method that does not exist throws KVTAndroidException;
// a result of another kind than asked reads as the asker's default.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace KVT::Platform::Android {

// A reference to an Android object; 0 is none.
struct KVTAndroidObject {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(KVTAndroidObject, KVTAndroidObject) = default;
};

enum class KVTAndroidKind { None, Int, Bool, Double, Text, Object, Long };

// Long is Java's 64-bit integer (times in milliseconds).
using KVTAndroidValue = std::variant<std::monostate, std::int32_t, bool, double, std::string,
                                     KVTAndroidObject, std::int64_t>;

// The kind a value is of; a letter per kind for logs ("i", "b", "d", "s", "o", "l", "-").
KVTAndroidKind KindOf(const KVTAndroidValue& value);
char KindLetter(KVTAndroidKind kind);

// A value read as the kind wanted, else the default.
std::int32_t AsInt(const KVTAndroidValue& value, std::int32_t defaultValue = 0);
std::int64_t AsLong(const KVTAndroidValue& value, std::int64_t defaultValue = 0);
bool AsBool(const KVTAndroidValue& value, bool defaultValue = false);
double AsDouble(const KVTAndroidValue& value, double defaultValue = 0.0);
std::string AsText(const KVTAndroidValue& value, const std::string& defaultValue = {});
KVTAndroidObject AsObject(const KVTAndroidValue& value);

// An Android interface implemented on the app side: the Android side calls
// its methods by name, on a thread of its own.
class KVTIAndroidProxy {
public:
    virtual ~KVTIAndroidProxy() = default;
    virtual std::string interfaceName() const = 0;
    virtual KVTAndroidValue Invoke(const std::string& method,
                                   const std::vector<KVTAndroidValue>& args) = 0;
};

class KVTIAndroidCallBridge {
public:
    using Args = std::vector<KVTAndroidValue>;

    // The engine's Android player class and its static current activity.
    static constexpr const char* ENGINE_PLAYER_CLASS = "com.quorvant.rummyengine.EnginePlayer";
    static constexpr const char* CURRENT_ACTIVITY_FIELD = "currentActivity";

    virtual ~KVTIAndroidCallBridge() = default;

    virtual KVTAndroidObject New(const std::string& className, const Args& args) = 0;
    virtual KVTAndroidValue CallStatic(const std::string& className, const std::string& method,
                                       const Args& args, KVTAndroidKind result) = 0;
    virtual KVTAndroidValue Call(KVTAndroidObject target, const std::string& method,
                                 const Args& args, KVTAndroidKind result) = 0;
    virtual KVTAndroidValue GetStatic(const std::string& className, const std::string& field,
                                      KVTAndroidKind kind) = 0;
    // An Android object that forwards the interface's calls to the proxy.
    virtual KVTAndroidObject CreateProxy(std::shared_ptr<KVTIAndroidProxy> proxy) = 0;
    // The bytes of an Android byte array.
    virtual std::vector<std::uint8_t> ReadBytes(KVTAndroidObject array) = 0;
    // Android arrays: a new string array of the texts (none: a null
    // element), a new float array, and the elements of an int or a float
    // array (none for the empty reference).
    virtual KVTAndroidObject NewStringArray(
        const std::vector<std::optional<std::string>>& texts) = 0;
    virtual KVTAndroidObject NewFloatArray(const std::vector<float>& values) = 0;
    virtual std::vector<std::int32_t> ReadInts(KVTAndroidObject array) = 0;
    virtual std::vector<float> ReadFloats(KVTAndroidObject array) = 0;
    virtual void Release(KVTAndroidObject object) = 0;

    // Raw calls. A class or method not found is the empty reference or 0.
    virtual KVTAndroidObject FindClass(const std::string& rawClassPath) = 0;
    virtual std::int64_t GetMethodID(KVTAndroidObject rawClass, const std::string& name,
                                     const std::string& signature) = 0;
    virtual KVTAndroidValue CallRaw(KVTAndroidObject target, std::int64_t method, const Args& args,
                                    KVTAndroidKind result) = 0;
    virtual bool ExceptionCheck() = 0;
    virtual void ExceptionDescribe() = 0;
    virtual void ExceptionClear() = 0;

    // The engine's current Android activity.
    KVTAndroidObject CurrentActivity() {
        return AsObject(
            GetStatic(ENGINE_PLAYER_CLASS, CURRENT_ACTIVITY_FIELD, KVTAndroidKind::Object));
    }

    static KVTIAndroidCallBridge* Instance();
    static void SetInstance(KVTIAndroidCallBridge* bridge);
};

}  // namespace KVT::Platform::Android
