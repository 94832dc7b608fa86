#pragma once
// The emote picker that the customizations page's template puts on each
// layout's emote page, registered under the real picker's type name: it
// reads the template's fields and records what the page asks of it (the
// real picker lives with the customization screens, above these screens).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "foundations/core/KVTIUpdatable.h"
#include "player/emotes/TBXICustomizeEmotePicker.h"

namespace PlayerScreensTest {

class RecordingEmotePicker : public Engine::Component,
                             public TBX::Customization::TBXICustomizeEmotePicker,
                             public KVT::Common::KVTIUpdatable {
public:
    static void DescribeFields(Engine::FieldTable<RecordingEmotePicker>& t) {
        using R = RecordingEmotePicker;
        t.Field("layoutPrefabs", &R::layoutPrefabs)
            .Field("headerText", &R::headerText)
            .Field("tapTimeMultiplier", &R::tapTimeMultiplier)
            .Field("dragCancelledDuration", &R::dragCancelledDuration)
            .Field("scrollToRevealDuration", &R::scrollToRevealDuration);
    }
    // Every picker's calls, "<call> <hosting element>" (set by a test).
    static inline std::vector<std::string>* log = nullptr;
    static inline int updates = 0;

    void Init(Engine::Object* hostingElement) override {
        host = hostingElement;
        Record("init");
    }
    void SetOnSaveCallback(std::function<void()>) override {}
    void ReloadContentForType() override { Record("load"); }
    void MarkEmoteRewardsAsSeen() override { Record("seen"); }
    void ClearAllEmoteRewardBadges() override { Record("clear"); }
    void ConfigureAsEmotePage() override { Record("configure"); }
    void DoUpdate(KVT::Common::KVTTimeVals) override { ++updates; }
    void DoFirstUpdate() override {}

    std::vector<std::string> layoutPrefabs;
    std::string headerText;
    float tapTimeMultiplier = 0, dragCancelledDuration = 0, scrollToRevealDuration = 0;

private:
    void Record(const char* what) {
        if (log) log->push_back(std::string(what) + " " + (host ? host->Name() : "-"));
    }
    Engine::Object* host = nullptr;
};

}  // namespace PlayerScreensTest
