#pragma once
// The start of the app-services client (analytics, crash reporting, remote
// configuration) as the app calls it: once, from the loading screen, with
// listeners told when the client is ready. It drives the client the running
// app registered (KVTIFirebaseHandler: the desktop's stand-in, a test's
// fake); without one nothing starts and nothing is ready.
#include <functional>

#include "platform/analytics/KVTIFirebaseHandler.h"

namespace KVT::Platform {

class KVTFirebaseHandler {
public:
    KVTFirebaseHandler() = delete;

    static void Initialize() {
        if (auto* client = KVTIFirebaseHandler::Instance()) client->Initialize();
    }
    // A listener added after the client became ready is not called: test
    // isFirebaseInitialized first.
    static void AddOnFirebaseInitializedListener(std::function<void()> listener) {
        if (auto* client = KVTIFirebaseHandler::Instance())
            client->AddOnFirebaseInitializedListener(std::move(listener));
    }
    static bool isFirebaseInitialized() {
        const auto* client = KVTIFirebaseHandler::Instance();
        return client != nullptr && client->IsFirebaseInitialized();
    }
    // The ready client's app object; none before.
    static KVTFirebaseApp* firebaseApp() {
        auto* client = KVTIFirebaseHandler::Instance();
        return client != nullptr ? client->GetFirebaseApp() : nullptr;
    }
};

}  // namespace KVT::Platform
