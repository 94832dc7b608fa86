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
class TaskListenerProxy final : public KVTIAndroidProxy {
public:
    TaskListenerProxy(std::string interfaceName, std::string method,
                      AndroidGMSTasks::Callback callback,
                      std::shared_ptr<AndroidCallbackProxyHandler::Id> id,
                      AndroidCallbackProxyHandler& handler)
        : interface_(std::move(interfaceName)),
          method_(std::move(method)),
          callback_(std::move(callback)),
          id_(std::move(id)),
          handler_(handler) {}
    std::string interfaceName() const override { return interface_; }
    KVTAndroidValue Invoke(const std::string& method,
                           const std::vector<KVTAndroidValue>& args) override {
        if (method != method_) return {};
        struct ReleaseAtEnd {
            ~ReleaseAtEnd() { handler.Release(*id); }
            AndroidCallbackProxyHandler& handler;
            std::shared_ptr<AndroidCallbackProxyHandler::Id> id;
        } release{handler_, id_};
        const auto object = args.empty() ? KVTAndroidObject{} : AsObject(args[0]);
        if (object && callback_) callback_(object);
        return {};
    }

private:
    std::string interface_, method_;
    AndroidGMSTasks::Callback callback_;
    std::shared_ptr<AndroidCallbackProxyHandler::Id> id_;
    AndroidCallbackProxyHandler& handler_;
};

}  // namespace

void AndroidGMSTasks::Attach(KVTAndroidObject task, Callback onSuccess, Callback onFailure) {
    if (!task) return;
    auto id = std::make_shared<AndroidCallbackProxyHandler::Id>(AndroidCallbackProxyHandler::kNoId);
    auto success = std::make_shared<TaskListenerProxy>(SUCCESS_LISTENER, "onSuccess",
                                                       std::move(onSuccess), id, _handler);
    auto failure = std::make_shared<TaskListenerProxy>(FAILURE_LISTENER, "onFailure",
                                                       std::move(onFailure), id, _handler);
    *id = _handler.KeepAlive(
        std::make_shared<
            std::pair<std::shared_ptr<KVTIAndroidProxy>, std::shared_ptr<KVTIAndroidProxy>>>(
            success, failure));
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
    if (bridge->ExceptionCheck()) {
        bridge->ExceptionDescribe();
        bridge->ExceptionClear();
    } else if (returned) {
        bridge->Release(returned);
    }
    bridge->Release(listener);
    bridge->Release(cls);
}

}  // namespace KVT::Platform::Android
