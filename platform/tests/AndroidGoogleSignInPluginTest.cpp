// The Google sign-in of the Android plug-in over the recording call bridge:
// the sign-in and sign-out calls with their arguments, and the plug-in's
// answer from a thread of its own reaching the callback object exactly as
// given; without a bridge nothing is called.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/accounts/KVTAndroidGoogleSignInPlugin.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"

namespace {

using KVT::Platform::KVTAndroidGoogleSignInPlugin;
using KVT::Platform::Android::Testing::RecordingAndroidCallBridge;

struct Answer : KVT::Platform::KVTGoogleSignInCallbackInterface {
    void OnCallback(bool success, const std::string& userId, const std::string& userIdToken,
                    const std::string& failureReason) override {
        answers.push_back((success ? "ok " : "failed ") + userId + " " + userIdToken + " " +
                          failureReason);
    }
    std::vector<std::string> answers;
};

TEST(AndroidGoogleSignInPlugin, SignsInAndOutByNameAndPassesTheAnswerOnAsGiven) {
    RecordingAndroidCallBridge bridge;
    KVTAndroidGoogleSignInPlugin plugin(&bridge);
    auto answer = std::make_shared<Answer>();
    plugin.StartGoogleSignInFlow("web-client-7", true, answer);
    plugin.StartGoogleSignOutFlow();
    const std::string cls = KVTAndroidGoogleSignInPlugin::PLUGIN_CLASS;
    EXPECT_EQ(bridge.Log(),
              (std::vector<std::string>{
                  "static " + cls + ".StartGoogleSignInFlow(s:web-client-7,b:true,o:" + "proxy:" +
                      KVTAndroidGoogleSignInPlugin::CALLBACK_INTERFACE + ")",
                  "static " + cls + ".StartGoogleSignOutFlow()"}));
    // The plug-in's answers, from its own thread; another method is ignored.
    struct Case {
        RecordingAndroidCallBridge::Args args;
        std::string expected;
    };
    for (const Case& c :
         {Case{{false, std::string("user-1"), std::string(""), std::string("Cancelled")},
               "failed user-1  Cancelled"},
          Case{{true, std::string("user-2"), std::string("jwt.token.sig"), std::string("")},
               "ok user-2 jwt.token.sig "}}) {
        answer->answers.clear();
        bridge.FireProxy(KVTAndroidGoogleSignInPlugin::CALLBACK_INTERFACE, "OnCallback", c.args);
        bridge.FireProxy(KVTAndroidGoogleSignInPlugin::CALLBACK_INTERFACE, "toString", {});
        EXPECT_EQ(answer->answers, std::vector<std::string>{c.expected});
    }

    KVTAndroidGoogleSignInPlugin offDevice(nullptr);
    offDevice.StartGoogleSignInFlow("web-client-7", false, answer);
    offDevice.StartGoogleSignOutFlow();
    EXPECT_EQ(bridge.Log().size(), 2u);
}

}  // namespace
