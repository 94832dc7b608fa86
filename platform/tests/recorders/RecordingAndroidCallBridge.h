/*
 * Stands in for the Android side with tables keyed by object id or by call text. Make hands out an
 * id and remembers its class; Call turns the id back into that class, checks whether to throw,
 * writes the log line, then looks up the scripted answer. An answer that is itself an object
 * therefore leads the next call in a chain to its own script. Tests script first, run the code,
 * then read Log or fire proxies. The mutex isn't recursive, so a method must not hold it while
 * calling a helper that locks.
 */
#pragma once
// A by-name Android bridge for tests. Every call goes into an ordered log as
//   new <class>(<args>)            static <class>.<method>(<args>)
//   <class>.<method>(<args>)       get <class>.<field>
// where each argument is its kind letter and value ("i:30", "l:1700000000000",
// "b:true", "s:x", "o:<class>"). Results are scripted by "<class>.<method>(<kinds>)" (kinds as
// letters, "" for none); an unscripted call answers none, which reads as the
// caller's default. Proxies are kept; a test fires their methods from a
// std::thread, as the Android side calls back.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/KVTAndroidException.h"
#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Platform::Android::Testing {

class RecordingAndroidCallBridge : public KVTIAndroidCallBridge {
public:
    RecordingAndroidCallBridge() {
        // Gets id 1, and is also what the engine player's current-activity field reads as, so the
        // code under test and the test see the same object.
        activity = Make("android.app.Activity");
        statics[std::string(ENGINE_PLAYER_CLASS) + "." + CURRENT_ACTIVITY_FIELD] = activity;
    }

    KVTAndroidObject New(const std::string& className, const Args& args) override {
        // Checked before logging, so a constructor that throws leaves no log line.
        // "<class>.<init>" in `throwing` fails the constructor alone.
        Throwing(className, "<init>");
        Log("new " + className + "(" + Describe(args) + ")");
        return Make(className);
    }
    KVTAndroidValue CallStatic(const std::string& className, const std::string& method,
                               const Args& args, KVTAndroidKind) override {
        Throwing(className, method);
        Log("static " + className + "." + method + "(" + Describe(args) + ")");
        // Static and instance calls share one table of scripts. The requested return kind is
        // ignored, so the script must hold the kind the caller expects.
        return Result(className + "." + method, args);
    }
    KVTAndroidValue Call(KVTAndroidObject target, const std::string& method, const Args& args,
                         KVTAndroidKind) override {
        // An object this bridge never made has the class "null", so a call on it is logged as
        // "null.<method>(...)" and can be scripted under that name.
        const std::string cls = ClassOf(target);
        Throwing(cls, method);
        Log(cls + "." + method + "(" + Describe(args) + ")");
        return Result(cls + "." + method, args);
    }
    KVTAndroidValue GetStatic(const std::string& className, const std::string& field,
                              KVTAndroidKind) override {
        Log("get " + className + "." + field);
        std::lock_guard lock(mutex_);
        auto it = statics.find(className + "." + field);
        return it == statics.end() ? KVTAndroidValue{} : it->second;
    }
    KVTAndroidObject CreateProxy(std::shared_ptr<KVTIAndroidProxy> proxy) override {
        // Make locks mutex_ itself, so it has to finish before the lock below is taken, or the
        // thread would deadlock. The array makers keep the same order.
        auto ref = Make("proxy:" + proxy->interfaceName());
        std::lock_guard lock(mutex_);
        proxies[ref.id] = std::move(proxy);
        return ref;
    }
    std::vector<std::uint8_t> ReadBytes(KVTAndroidObject array) override {
        std::lock_guard lock(mutex_);
        auto it = bytes.find(array.id);
        return it == bytes.end() ? std::vector<std::uint8_t>{} : it->second;
    }
    KVTAndroidObject NewStringArray(const std::vector<std::optional<std::string>>& texts) override {
        auto ref = Make("String[]");
        std::lock_guard lock(mutex_);
        // Kept for the test to inspect; a nullopt entry stays distinct from an empty string.
        stringArrays[ref.id] = texts;
        return ref;
    }
    KVTAndroidObject NewFloatArray(const std::vector<float>& values) override {
        auto ref = Make("float[]");
        std::lock_guard lock(mutex_);
        floats[ref.id] = values;
        return ref;
    }
    std::vector<std::int32_t> ReadInts(KVTAndroidObject array) override {
        std::lock_guard lock(mutex_);
        auto it = ints.find(array.id);
        return it == ints.end() ? std::vector<std::int32_t>{} : it->second;
    }
    std::vector<float> ReadFloats(KVTAndroidObject array) override {
        std::lock_guard lock(mutex_);
        auto it = floats.find(array.id);
        return it == floats.end() ? std::vector<float>{} : it->second;
    }
    // Android arrays holding the values, for scripted results.
    KVTAndroidObject IntArray(std::vector<std::int32_t> values) {
        auto ref = Make("int[]");
        std::lock_guard lock(mutex_);
        ints[ref.id] = std::move(values);
        return ref;
    }
    KVTAndroidObject FloatArray(std::vector<float> values) { return NewFloatArray(values); }
    void Release(KVTAndroidObject object) override {
        std::lock_guard lock(mutex_);
        // Only noted: the object's class, contents and proxy stay in their tables, so it can still
        // be used and named in the log. Releasing twice adds the id twice.
        released.push_back(object.id);
    }
    KVTAndroidObject FindClass(const std::string& rawClassPath) override {
        Log("findClass " + rawClassPath);
        // A failed lookup is logged too, and shows as a default object with no exception raised.
        if (missingClasses.contains(rawClassPath)) return {};
        return Make("class:" + rawClassPath);
    }
    std::int64_t GetMethodID(KVTAndroidObject, const std::string& name,
                             const std::string& signature) override {
        Log("getMethodID " + name + signature);
        if (missingMethods.contains(name)) return 0;
        std::lock_guard lock(mutex_);
        methodNames.push_back(name);
        // The id is the name's position counted from 1, which leaves 0 to mean not found. The
        // first lookup returns 1, and CallRaw then reads methodNames[0]. Looking the same name up
        // again adds a second entry with its own id.
        return static_cast<std::int64_t>(methodNames.size());
    }
    KVTAndroidValue CallRaw(KVTAndroidObject target, std::int64_t method, const Args& args,
                            KVTAndroidKind) override {
        std::string name;
        {
            // The lock ends with this block because ClassOf, Describe and Log below each take it
            // again.
            std::lock_guard lock(mutex_);
            // An id of 0 wraps to a huge index here, so `at` throws std::out_of_range.
            name = methodNames.at(static_cast<std::size_t>(method - 1));
        }
        Log("raw " + ClassOf(target) + "." + name + "(" + Describe(args) + ")");
        // The flag isn't reset, so after ExceptionClear the next raw call raises again until the
        // test turns it off. An object is returned even then; the caller learns of the exception
        // from ExceptionCheck.
        if (raiseOnRawCall) pendingException = true;
        return Make("returned:" + name);
    }
    bool ExceptionCheck() override { return pendingException; }
    void ExceptionDescribe() override { Log("exceptionDescribe"); }
    void ExceptionClear() override {
        Log("exceptionClear");
        pendingException = false;
    }

    // An object of the class, for scripted results.
    KVTAndroidObject Make(const std::string& className) {
        std::lock_guard lock(mutex_);
        // Ids count up from 1 and aren't reused, so a higher id means a later object. ProxyOf
        // relies on this.
        const KVTAndroidObject ref{++lastId_};
        classes[ref.id] = className;
        return ref;
    }
    void Script(const std::string& key, KVTAndroidValue value) {
        std::lock_guard lock(mutex_);
        // Scripting a key again replaces its answer, and reading an answer doesn't use it up. For
        // foo on class X with an int and a bool, the key is "X.foo(ib)".
        results[key] = std::move(value);
    }
    // A device with Google Play services answering the status, whose app-set
    // client hands out a task (its listeners fired with FireProxy).
    static constexpr const char* PLAY_SERVICES_AVAILABILITY_CLASS =
        "com.google.android.gms.common.GoogleApiAvailability";
    void ScriptPlayServices(std::int32_t status = 0) {
        const std::string availability = PLAY_SERVICES_AVAILABILITY_CLASS;
        // The object returned carries the class name that the next key begins with, which links
        // getInstance to the status call. A key ending in "(o)" matches just a call with one
        // object argument.
        Script(availability + ".getInstance()", Make(availability));
        Script(availability + ".isGooglePlayServicesAvailable(o)", status);
        Script("com.google.android.gms.appset.AppSet.getClient(o)",
               Make("com.google.android.gms.appset.AppSetIdClient"));
        Script("com.google.android.gms.appset.AppSetIdClient.getAppSetIdInfo()",
               Make("com.google.android.gms.tasks.Task"));
    }
    // Answers the app-set task's success listener with the id and scope, on a
    // thread of its own as the Android side does.
    void FireAppSetIdSuccess(const std::string& id, std::int32_t scope) {
        const auto info = Make("com.google.android.gms.appset.AppSetIdInfo");
        // The getters are scripted before the listener fires, since it may read the info object
        // through this bridge while FireProxy waits.
        Script("com.google.android.gms.appset.AppSetIdInfo.getId()", id);
        Script("com.google.android.gms.appset.AppSetIdInfo.getScope()", scope);
        FireProxy("com.google.android.gms.tasks.OnSuccessListener", "onSuccess",
                  {KVTAndroidValue(info)});
    }

    // The proxy of the interface made last, or null.
    std::shared_ptr<KVTIAndroidProxy> ProxyOf(const std::string& interfaceName) {
        std::lock_guard lock(mutex_);
        std::shared_ptr<KVTIAndroidProxy> found;
        // The map iterates by rising id, so the last match is the newest proxy.
        for (const auto& [id, p] : proxies)
            if (p->interfaceName() == interfaceName) found = p;
        return found;
    }
    // Calls the proxy's method on a new thread and waits for it.
    KVTAndroidValue FireProxy(const std::string& interfaceName, const std::string& method,
                              Args args = {}) {
        // ProxyOf has released the lock by the time it returns, so Invoke can call back into the
        // bridge from the new thread.
        auto proxy = ProxyOf(interfaceName);
        if (!proxy) throw std::runtime_error("no proxy of " + interfaceName);
        KVTAndroidValue out;
        std::exception_ptr error;
        std::thread([&] {
            try {
                out = proxy->Invoke(method, args);
            } catch (...) {
                // An exception leaving the thread function would end the process through
                // std::terminate, so it is carried over and rethrown on the calling thread after
                // the join.
                error = std::current_exception();
            }
        }).join();
        if (error) std::rethrow_exception(error);
        return out;
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(mutex_);
        return log;
    }
    void ClearLog() {
        std::lock_guard lock(mutex_);
        log.clear();
    }
    std::string ClassOf(KVTAndroidObject o) {
        std::lock_guard lock(mutex_);
        auto it = classes.find(o.id);
        return it == classes.end() ? std::string("null") : it->second;
    }
    static std::string Kinds(const Args& args) {
        std::string k;
        for (const auto& a : args) k += KindLetter(KindOf(a));
        return k;
    }

    KVTAndroidObject activity;
    // missingClasses matches class names in New, CallStatic and Call, and the raw path in
    // FindClass. missingMethods holds bare method names and affects GetMethodID alone.
    std::set<std::string> missingClasses, missingMethods;
    // "<class>.<method>" that throw as a missing method would.
    std::set<std::string> throwing;
    std::map<std::string, KVTAndroidValue> statics;
    // The array tables are keyed by object id. A test fills `bytes` itself, under the id of an
    // object from Make; reading an unknown id gives an empty array.
    std::map<std::int64_t, std::vector<std::uint8_t>> bytes;
    std::map<std::int64_t, std::vector<std::optional<std::string>>> stringArrays;
    std::map<std::int64_t, std::vector<std::int32_t>> ints;
    std::map<std::int64_t, std::vector<float>> floats;
    std::vector<std::int64_t> released;
    bool raiseOnRawCall = false;
    bool pendingException = false;

private:
    void Throwing(const std::string& cls, const std::string& method) {
        if (missingClasses.contains(cls) || throwing.contains(cls + "." + method))
            throw KVTAndroidException("java.lang.NoSuchMethodError: " + cls + "." + method);
    }
    void Log(std::string line) {
        std::lock_guard lock(mutex_);
        log.push_back(std::move(line));
    }
    KVTAndroidValue Result(const std::string& name, const Args& args) {
        std::lock_guard lock(mutex_);
        // Name and kinds must match exactly: a script for "X.foo(i)" isn't found by a call that
        // passes a long.
        auto it = results.find(name + "(" + Kinds(args) + ")");
        return it == results.end() ? KVTAndroidValue{} : it->second;
    }
    std::string Describe(const Args& args) {
        // Reads `classes` directly, since ClassOf would lock mutex_ a second time. An int 30 and a
        // true become "i:30,b:true".
        std::lock_guard lock(mutex_);
        std::string out;
        for (const auto& a : args) {
            if (!out.empty()) out += ",";
            out += KindLetter(KindOf(a));
            out += ":";
            switch (KindOf(a)) {
                case KVTAndroidKind::Int:
                    out += std::to_string(std::get<std::int32_t>(a));
                    break;
                case KVTAndroidKind::Long:
                    out += std::to_string(std::get<std::int64_t>(a));
                    break;
                case KVTAndroidKind::Bool:
                    out += std::get<bool>(a) ? "true" : "false";
                    break;
                case KVTAndroidKind::Double:
                    // std::to_string writes six decimals, so 1.5 is logged as 1.500000.
                    out += std::to_string(std::get<double>(a));
                    break;
                case KVTAndroidKind::Text:
                    out += std::get<std::string>(a);
                    break;
                case KVTAndroidKind::Object: {
                    auto it = classes.find(std::get<KVTAndroidObject>(a).id);
                    out += it == classes.end() ? "null" : it->second;
                    break;
                }
                default:
                    out += "none";
            }
        }
        return out;
    }

    std::mutex mutex_;
    std::int64_t lastId_ = 0;
    std::map<std::int64_t, std::string> classes;
    std::map<std::string, KVTAndroidValue> results;
    std::map<std::int64_t, std::shared_ptr<KVTIAndroidProxy>> proxies;
    std::vector<std::string> methodNames;
    std::vector<std::string> log;
};

}  // namespace KVT::Platform::Android::Testing
