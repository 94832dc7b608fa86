#pragma once
// An account service for tests: every call recorded, sign-ins held until the
// test answers them (or answered at once with `autoAnswer`).
#include <optional>
#include <string>
#include <vector>

#include "platform/accounts/KVTIAccountProvider.h"

namespace KVT::Platform {

class RecordingAccountProvider : public KVTIAccountProvider {
public:
    bool IsSupported() const override { return supported; }
    void SignIn(bool silent, Callback onResult) override {
        calls.push_back(silent ? "SignIn(silent)" : "SignIn");
        pending = std::move(onResult);
        if (autoAnswer) Answer(*autoAnswer);
    }
    void SignOut() override {
        calls.push_back("SignOut");
        signedIn = false;
    }
    bool IsSignedIn() const override { return signedIn; }

    // Answers the sign-in waiting, if any.
    void Answer(const KVTAccountSignInResult& result) {
        if (!pending) return;
        signedIn = result.success;
        auto callback = std::move(pending);
        pending = nullptr;
        callback(result);
    }

    bool supported = true;
    bool signedIn = false;
    std::optional<KVTAccountSignInResult> autoAnswer;
    std::vector<std::string> calls;
    Callback pending;
};

}  // namespace KVT::Platform
