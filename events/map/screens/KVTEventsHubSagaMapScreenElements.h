#pragma once
// One layout of the events map screen: the header (name, time left, themed
// backgrounds and its content rows), the footer (play with its challenge
// border and rewarded-video icon, home, settings, goals, rewards), and the
// scroll area between them where the map shows.
//
// Data fields: those of the layout element base, "scrollArea",
// "headerBackgroundRect", "headerContentRects", "footerBackgroundRect",
// "footerContentRect" (RectTransform ids), "sagaMapNameText",
// "textCountdownTimer", "playButtonLabel" (Label ids), "headerImage",
// "subheaderImage", "footerImage", "homeButtonImage", "progressionBarImage",
// "dividerImages" (Image ids), "settingsButton", "goalsButton",
// "rewardsButton", "buttonHome", "buttonPlay" (Button ids),
// "buttonPlayChallengeBorder", "buttonPlayAD", "dailyStreakNoAds" (Object ids).
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Events::UI {

class KVTEventsHubSagaMapScreenElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventsHubSagaMapScreenElements>& t);

    virtual void Configure(const std::string& title,
                           const KVTEventsHubSagaMapScreenThemeConfig& theme);
    // Header and footer grow by the insets; the scroll area lies between.
    void ApplySafeAreaInsets(float top, float bottom, float left, float right);
    void SetNoAdsActive(bool active) {
        if (auto* o = dailyStreakNoAds.Get()) o->SetActive(active);
    }

    float headerBackgroundHeight = 0.0f;
    float footerBackgroundHeight = 0.0f;
    Engine::Handle<Engine::UI::RectTransform> scrollArea, headerBackgroundRect,
        footerBackgroundRect, footerContentRect;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> headerContentRects;
    Engine::Handle<Engine::UI::Label> sagaMapNameText, textCountdownTimer, playButtonLabel;
    Engine::Handle<Engine::UI::Image> headerImage, subheaderImage, footerImage, homeButtonImage,
        progressionBarImage;
    std::vector<Engine::Handle<Engine::UI::Image>> dividerImages;
    Engine::Handle<Engine::UI::Button> settingsButton, goalsButton, rewardsButton, buttonHome,
        buttonPlay;
    Engine::Handle<Engine::Object> buttonPlayChallengeBorder, buttonPlayAD, dailyStreakNoAds;
    // The play button's gleam speed ("_GleamSpeed" of its material).
    float playButtonGleamSpeed = 0.0f;
    bool rewardsBadged = false;
};

}  // namespace KVT::Events::UI
