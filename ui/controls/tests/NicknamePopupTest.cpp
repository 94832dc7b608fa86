// The nickname popup on its template with a scripted service: an empty
// name and "." are refused with their warnings and never sent, the
// service's answers are shown, and rotation writes the pending name to
// every layout.
#include <gtest/gtest.h>

#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/popups/KVTNicknamePopupController.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using P = KVTNicknamePopupController;

// Records what the popup asks for and gives no answer by itself: a test triggers the response
// events when it wants them. Names in sent are attempts, while stored changes only when the popup
// reports a confirmed name.
struct ScriptedService : KVTINicknameService {
    std::string current;
    std::string stored;
    std::vector<std::string> sent;
    bool online = true;
    std::string CurrentNickname() const override { return current; }
    void AttemptNicknameUpdate(const std::string& n) override { sent.push_back(n); }
    void SetUpdatedNickname(const std::string& n) override { stored = n; }
    bool IsInternetReachable() const override { return online; }
};

struct PopupFixture : ControlsFixture {
    ScriptedService service;
    P* popup = nullptr;
    int closes = 0;

    // Without ownService the popup finds the service on the controls host.
    explicit PopupFixture(const std::string& current, bool ownService = true) {
        // Returns the key with a prefix, so a test can see which text was asked for and that it
        // went through the lookup.
        host.lookUpText = [](std::string_view key) { return "text:" + std::string(key); };
        // Set before Init because the popup's input field starts out with this name.
        service.current = current;
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("ui/nickname/KVTNicknamePopup");
        Engine::Object* o = world.Instantiate(*t, canvasObject);
        popup = o->Find<P>();
        if (ownService) {
            popup->service = &service;
        } else {
            host.nicknameService = &service;
        }
        popup->Init(KVTUIManagerBaseCore::currentLayout(), ui->supportedLayouts());
        // Stands in for the owner of the popup, which has to dismiss the view itself. The popup
        // uses this callback for the back key and also after a confirmed name, so closes counts
        // both.
        popup->SetCancelButtonCallback([this] {
            ++closes;
            ui->DismissView(popup);
        });
        ui->ShowView(popup);
        Steps(6);
    }
    // Looks up the displayed layout on each call, because a rotation swaps it and a kept reference
    // would point to the wrong one.
    KVTNicknamePopupElement& Shown() {
        return *dynamic_cast<KVTNicknamePopupElement*>(popup->currentlyDisplayedElement);
    }
    std::string Warning() { return Shown().invalidEntryText->GetText(); }
    void Update() { Shown().updateNicknameButton->onClick.Invoke(); }
    void Type(const std::string& text) { Shown().nicknameTmpInputField->SetText(text); }
};

TEST(NicknamePopup, EmptyAndDotAreRefusedWithTheirWarnings) {
    // A current name of "." opens as an empty field, so the second case gets the warning for
    // missing text. The third types the dot over a real name and gets the other warning.
    struct Case {
        std::string current, typed, warning;
    } cases[] = {
        {"", "", "text:NO_TEXT_INVALID_ENTRY_MESSAGE"},
        {".", "", "text:NO_TEXT_INVALID_ENTRY_MESSAGE"},
        {"Ann", ".", "text:SELECT_ANOTHER_NICKNAME_MESSAGE"},
    };
    for (const auto& c : cases) {
        PopupFixture fx(c.current);
        EXPECT_EQ(fx.Shown().nicknameTmpInputField->GetText(), c.current == "Ann" ? "Ann" : "");
        // An empty typed value means that the field is left as the popup opened it.
        if (!c.typed.empty()) fx.Type(c.typed);
        fx.Update();
        EXPECT_EQ(fx.Warning(), c.warning) << c.current << " " << c.typed;
        EXPECT_TRUE(fx.service.sent.empty());
        fx.Type("Bo");
        EXPECT_EQ(fx.Warning(), "") << "typing clears the warning";
    }
}

// A popup made without a service asks the app's, on the controls host.
TEST(NicknamePopup, WithoutItsOwnServiceThePopupAsksTheHosts) {
    PopupFixture fx("Ann", false);
    EXPECT_EQ(fx.popup->service, &fx.service);
    fx.Type("Bea");
    fx.Update();
    EXPECT_EQ(fx.service.sent, std::vector<std::string>{"Bea"});
    // The service is a member of the derived fixture and is destroyed before the host in its base,
    // so the host's pointer is cleared first.
    fx.host.nicknameService = nullptr;
}

TEST(NicknamePopup, TheServiceDecides) {
    PopupFixture fx("Ann");
    // The name is unchanged, yet it is still sent: the popup leaves that decision to the service.
    fx.Update();
    EXPECT_EQ(fx.service.sent, std::vector<std::string>{"Ann"});
    fx.service.OnDuplicateResponseReceived.Trigger();
    EXPECT_EQ(fx.Warning(), "text:DUPLICATE_NICKNAME_MESSAGE");
    // Reachability is looked up when the error arrives, so going offline just before it selects
    // the message about the connection.
    fx.service.online = false;
    fx.service.OnErrorReceived.Trigger();
    EXPECT_EQ(fx.Warning(), "text:NO_INTERNET_ERROR_MESSAGE");
    EXPECT_EQ(fx.closes, 0);

    std::string told;
    fx.popup->SetNicknameUpdatedCallback([&](const std::string& n) { told = n; });
    fx.Type("Bea");
    fx.Update();
    // The confirmation carries no name, so the popup stores and reports the one it sent, and then
    // closes.
    fx.service.OnConfirmationReceived.Trigger();
    EXPECT_EQ(fx.service.stored, "Bea");
    EXPECT_EQ(told, "Bea");
    EXPECT_EQ(fx.closes, 1);
    // After closing, the popup no longer listens, so a second confirmation must not run the close
    // callback again.
    fx.service.OnConfirmationReceived.Trigger();
    EXPECT_EQ(fx.closes, 1) << "answers after closing are not received";
}

TEST(NicknamePopup, RotatingWithADotEmptiesEveryLayout) {
    PopupFixture fx("Ann");
    fx.Type(".");
    // The rotation is noticed during the following frames, when the pending name is written to the
    // layouts. The dot counts as no name at that point and becomes empty.
    fx.world.GetScreen().SetSize(1920, 1080);
    fx.Steps(3);
    for (auto* e : fx.popup->GetInstancedLayouts())
        EXPECT_EQ(dynamic_cast<KVTNicknamePopupElement*>(e)->nicknameTmpInputField->GetText(), "");
    // The "?" tells a missing pending name apart from an empty one, which is what is expected
    // here.
    EXPECT_EQ(fx.popup->pendingNickname().value_or("?"), "");
    fx.Update();
    EXPECT_EQ(fx.Warning(), "text:NO_TEXT_INVALID_ENTRY_MESSAGE");
    EXPECT_TRUE(fx.popup->HandleBackButtonPressed());
    EXPECT_EQ(fx.closes, 1);
}

}  // namespace
}  // namespace ControlsTest
