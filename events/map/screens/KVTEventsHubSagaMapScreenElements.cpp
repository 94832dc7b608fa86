#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"

namespace KVT::Events::UI {

void KVTEventsHubSagaMapScreenElements::DescribeFields(
    Engine::FieldTable<KVTEventsHubSagaMapScreenElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTEventsHubSagaMapScreenElements;
    t.Field("scrollArea", &E::scrollArea)
        .Field("headerBackgroundRect", &E::headerBackgroundRect)
        .Field("headerContentRects", &E::headerContentRects)
        .Field("footerBackgroundRect", &E::footerBackgroundRect)
        .Field("footerContentRect", &E::footerContentRect)
        .Field("sagaMapNameText", &E::sagaMapNameText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("playButtonLabel", &E::playButtonLabel)
        .Field("headerImage", &E::headerImage)
        .Field("subheaderImage", &E::subheaderImage)
        .Field("footerImage", &E::footerImage)
        .Field("homeButtonImage", &E::homeButtonImage)
        .Field("progressionBarImage", &E::progressionBarImage)
        .Field("dividerImages", &E::dividerImages)
        .Field("settingsButton", &E::settingsButton)
        .Field("goalsButton", &E::goalsButton)
        .Field("rewardsButton", &E::rewardsButton)
        .Field("buttonHome", &E::buttonHome)
        .Field("buttonPlay", &E::buttonPlay)
        .Field("buttonPlayChallengeBorder", &E::buttonPlayChallengeBorder)
        .Field("buttonPlayAD", &E::buttonPlayAD)
        .Field("dailyStreakNoAds", &E::dailyStreakNoAds);
}

void KVTEventsHubSagaMapScreenElements::Configure(
    const std::string& title, const KVTEventsHubSagaMapScreenThemeConfig& theme) {
    if (auto* name = sagaMapNameText.Get()) name->SetText(title);
    if (auto* header = headerBackgroundRect.Get()) headerBackgroundHeight = header->SizeDelta().y;
    if (auto* footer = footerBackgroundRect.Get()) footerBackgroundHeight = footer->SizeDelta().y;
    const auto tint = [](Engine::Handle<Engine::UI::Image>& image, Engine::Color c) {
        if (auto* i = image.Get()) i->SetColor(c);
    };
    tint(headerImage, theme.headerColor);
    tint(footerImage, theme.footerColor);
    tint(subheaderImage, theme.subHeaderColor);
    tint(homeButtonImage, theme.homeButtonColor);
    tint(progressionBarImage, theme.progressionBarColor);
    for (auto& divider : dividerImages) tint(divider, theme.dividerColor);
}

void KVTEventsHubSagaMapScreenElements::ApplySafeAreaInsets(float top, float bottom, float left,
                                                            float right) {
    if (auto* header = headerBackgroundRect.Get())
        header->SetSizeDelta({header->SizeDelta().x, headerBackgroundHeight + top});
    float running = top;
    for (auto& handle : headerContentRects) {
        auto* row = handle.Get();
        if (!row) continue;
        row->SetOffsetMin({left, row->OffsetMin().y});
        row->SetOffsetMax({-right, row->OffsetMax().y});
        running += row->SizeDelta().y;
    }
    if (auto* footer = footerBackgroundRect.Get())
        footer->SetSizeDelta({footer->SizeDelta().x, footerBackgroundHeight + bottom});
    if (auto* content = footerContentRect.Get()) {
        content->SetOffsetMin({left, content->OffsetMin().y});
        content->SetOffsetMax({-right, content->OffsetMax().y});
    }
    if (auto* area = scrollArea.Get()) {
        area->SetOffsetMin({left, footerBackgroundHeight + bottom});
        area->SetOffsetMax({-right, -running});
    }
}

}  // namespace KVT::Events::UI
