/*
 * Hooks app callbacks to a Play services task through raw method calls. Attach builds a success
 * and a failure proxy that share one id, has the handler keep the pair under it, and then adds
 * each proxy to the task. When the Android side invokes either proxy's own method, the callback
 * gets the result or exception object and the shared id releases both proxies, since a task ends
 * in only one of the two ways.
 */
#include "platform/android/AndroidGMSTasks.h"

#include <exception>
#include <utility>

#include "platform/android/AndroidCallbackProxyHandler.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Platform::Android {

namespace {

// One listener: the callback runs with the task's result or exception
// object (nothing without one), and the kept pair is released afterwards,
// also when the callback throws.
class TaskListenerProxy : public KVTIAndroidProxy {
public:
    TaskListenerProxy(const char* interfaceName, const char* method,
                      AndroidGMSTasks::Callback callback,
                      std::shared_ptr<AndroidCallbackProxyHandler::Id> id,
                      AndroidCallbackProxyHandler& handler)
        : interface_(interfaceName),
          method_(method),
          _callback(std::move(callback)),
          id_(std::move(id)),
          handler_(handler) {}
    std::string interfaceName() const override { return interface_; }
    KVTAndroidValue Invoke(const std::string& method,
                           const std::vector<KVTAndroidValue>& args) override {
        // Another method of the interface leaves the pair kept, since the task's answer is still
        // to come.
        if (method != method_) return {};
        // Holds its own handler reference and id, because releasing the pair can destroy this
        // proxy while Invoke is still returning.
        struct ReleaseAtEnd {
            ~ReleaseAtEnd() { handler.Release(*id); }
            AndroidCallbackProxyHandler& handler;
            std::shared_ptr<AndroidCallbackProxyHandler::Id> id;
        } release{handler_, id_};
        const auto object = args.empty() ? KVTAndroidObject{} : AsObject(args[0]);
        // An empty object skips the callback, but the pair is still released.
        if (object && _callback) _callback(object);
        return {};
    }

private:
    // Plain pointers suffice, as both names are constants or literals that last for the whole run.
    const char* interface_;
    const char* method_;
    AndroidGMSTasks::Callback _callback;
    std::shared_ptr<AndroidCallbackProxyHandler::Id> id_;
    AndroidCallbackProxyHandler& handler_;
};

}  // namespace

class AndroidGMSTasks::OnSuccessProxy final : public TaskListenerProxy {
public:
    OnSuccessProxy(Callback callback, std::shared_ptr<AndroidCallbackProxyHandler::Id> id,
                   AndroidCallbackProxyHandler& handler)
        : TaskListenerProxy(SUCCESS_LISTENER, "onSuccess", std::move(callback), std::move(id),
                            handler) {}
};

class AndroidGMSTasks::OnFailureProxy final : public TaskListenerProxy {
public:
    OnFailureProxy(Callback callback, std::shared_ptr<AndroidCallbackProxyHandler::Id> id,
                   AndroidCallbackProxyHandler& handler)
        : TaskListenerProxy(FAILURE_LISTENER, "onFailure", std::move(callback), std::move(id),
                            handler) {}
};

void AndroidGMSTasks::Attach(KVTAndroidObject task, Callback onSuccess, Callback onFailure) {
    if (!task) return;
    // The proxies need the id before KeepAlive can draw it, so they share this cell, which is
    // filled in once the pair is kept.
    auto id = std::make_shared<AndroidCallbackProxyHandler::Id>(AndroidCallbackProxyHandler::kNoId);
    auto success = std::make_shared<OnSuccessProxy>(std::move(onSuccess), id, _handler);
    auto failure = std::make_shared<OnFailureProxy>(std::move(onFailure), id, _handler);
    *id = _handler.KeepAlive(
        std::make_shared<
            std::pair<std::shared_ptr<KVTIAndroidProxy>, std::shared_ptr<KVTIAndroidProxy>>>(
            success, failure));
    // The id must be filled in before this point: a listener may fire as soon as it is added, and
    // releasing kNoId would leave the pair in the map.
    try {
        Call(task, "addOnSuccessListener", rawClassFunctionSignature_onSuccessListener, success);
        Call(task, "addOnFailureListener", rawClassFunctionSignature_onFailureListener, failure);
    } catch (...) {
        _handler.Release(*id);
    }
}

void AndroidGMSTasks::Call(KVTAndroidObject task, const std::string& functionName,
                           const std::string& rawFunctionSignature,
                           std::shared_ptr<KVTIAndroidProxy> proxy) {
    auto* bridge = KVTIAndroidCallBridge::Instance();
    if (bridge == nullptr) return;
    const auto cls = bridge->FindClass(rawClassPath);
    if (!cls) {
        EngineLogError(
            "[AndroidGMSTasks] Could not find class 'com/google/android/gms/tasks/Task'");
        return;
    }
    // A JNI signature is the parameter types in parentheses followed by the return type. The
    // listener constants hold the first part, and the Task type completes it because both add
    // methods return a Task.
    const std::string signature = rawFunctionSignature + rawClassSignature;
    const auto method = bridge->GetMethodID(cls, functionName, signature);
    if (method == 0) {
        EngineLogError("[AndroidGMSTasks] Could not find method: " + functionName + " in " +
                       signature);
        bridge->Release(cls);
        return;
    }
    const auto listener = bridge->CreateProxy(std::move(proxy));
    const auto returned =
        AsObject(bridge->CallRaw(task, method, {_activity, listener}, KVTAndroidKind::Object));
    // A Java exception from a raw call stays pending, so it is logged and cleared here before it
    // can disturb later JNI calls.
    if (bridge->ExceptionCheck()) {
        bridge->ExceptionDescribe();
        bridge->ExceptionClear();
    } else if (returned) {
        bridge->Release(returned);
    }
    // Gives up only this method's handle; the pair in the handler still holds the proxy object.
    bridge->Release(listener);
    bridge->Release(cls);
}

}  // namespace KVT::Platform::Android
