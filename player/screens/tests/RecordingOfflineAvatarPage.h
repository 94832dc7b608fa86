#pragma once
// The picture-avatar page that the customizations page's template puts on
// each layout's picture-avatar page, registered under the real page's type
// name: it reads the template's fields and records what the page asks of it
// (the real page lives with the customization screens, above these screens).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "player/screens/TBXIPlayerProfileOfflineAvatarPage.h"

namespace PlayerScreensTest {

class RecordingOfflineAvatarPage : public Engine::Component,
                                   public TBX::Profile::TBXIPlayerProfileOfflineAvatarPage {
public:
    static void DescribeFields(Engine::FieldTable<RecordingOfflineAvatarPage>& t) {
        t.Field("layoutPrefabs", &RecordingOfflineAvatarPage::layoutPrefabs);
    }
    // Every page's calls, "<call> <hosting element>" (set by a test).
    static inline std::vector<std::string>* log = nullptr;

    void Init(Engine::Object* hostingElement,
              const TBX::Profile::TBXPlayerProfileCustomizationsServices&, std::string&) override {
        host = hostingElement;
        Record("init");
    }
    void ConfigureAsAvatarPage() override { Record("configure"); }
    void ReloadContentForType() override { Record("load"); }
    void ClearAllOfflineAvatarBadges() override { Record("clear"); }
    void MarkAllOfflineAvatarRewardsAsSeen() override { Record("seen"); }

    std::vector<std::string> layoutPrefabs;

private:
    void Record(const char* what) {
        if (log) log->push_back(std::string(what) + " " + (host ? host->Name() : "-"));
    }
    Engine::Object* host = nullptr;
};

}  // namespace PlayerScreensTest
