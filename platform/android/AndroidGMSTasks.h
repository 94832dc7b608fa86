#pragma once
// Attaches a success and a failure listener to a Google Play services task
// through the raw bridge calls; the pair stays alive until one of them fires.
#include <functional>
#include <string>

#include "platform/android/KVTIAndroidCallBridge.h"

namespace KVT::Platform::Android {

class AndroidCallbackProxyHandler;

class AndroidGMSTasks {
public:
    using Callback = std::function<void(KVTAndroidObject)>;

    static constexpr const char* rawClassPath = "com/google/android/gms/tasks/Task";
    static constexpr const char* rawClassSignature = "Lcom/google/android/gms/tasks/Task;";
    static constexpr const char* rawClassFunctionSignature_onSuccessListener =
        "(Landroid/app/Activity;Lcom/google/android/gms/tasks/OnSuccessListener;)";
    static constexpr const char* rawClassFunctionSignature_onFailureListener =
        "(Landroid/app/Activity;Lcom/google/android/gms/tasks/OnFailureListener;)";
    static constexpr const char* SUCCESS_LISTENER =
        "com.google.android.gms.tasks.OnSuccessListener";
    static constexpr const char* FAILURE_LISTENER =
        "com.google.android.gms.tasks.OnFailureListener";

    AndroidGMSTasks(KVTAndroidObject activity, AndroidCallbackProxyHandler& handler)
        : _activity(activity), _handler(handler) {}

    void Attach(KVTAndroidObject task, Callback onSuccess, Callback onFailure);
    void Call(KVTAndroidObject task, const std::string& functionName,
              const std::string& rawFunctionSignature, std::shared_ptr<KVTIAndroidProxy> proxy);

    // The app-side implementations of the two listener interfaces.
    class OnSuccessProxy;
    class OnFailureProxy;

private:
    KVTAndroidObject _activity;
    AndroidCallbackProxyHandler& _handler;
};

}  // namespace KVT::Platform::Android
