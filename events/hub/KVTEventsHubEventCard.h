#pragma once
// One event's card in the events hub: its title, theme, art, time text,
// playable state, progress bar, icon bar and count badge; a tap on its play
// button or its art hands the event to the card's callback.
//
// Data fields: "eventTitleText", "eventTimerText", "progressionText" (Label
// ids), "headerImage", "footerImage", "hubBackgroundImage", "previewImage",
// "previewShadow", "previewLock", "previewOverlayImage" (Image ids),
// "previewImageButton" (Button id), "eventCompletedImage",
// "eventComingSoonImage" (Object ids), "playButton" (KVTTMPButton id),
// "progressionSlider" (Slider id), "iconProgressBarContainer" (RectTransform
// id), "iconValuesWidthHeight".
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/badges/KVTBadge.h"

namespace KVT::Events {
class KVTIEventDefinition;
class KVTIEventInstance;
}  // namespace KVT::Events

namespace KVT::Events::UI {

class KVTEventsHubEventCard : public Engine::Component {
public:
    using InstancePtr = std::shared_ptr<KVTIEventInstance>;
    static void DescribeFields(Engine::FieldTable<KVTEventsHubEventCard>& t);

    void Configure(const InstancePtr& instance);
    void SetPlayButtonCallback(std::function<void(const InstancePtr&)> callback);
    void UpdateEventCardTheme();
    void UpdateEventTimeText();
    void UpdateEventPlayableStatus();
    void UpdateProgressionBar();
    void UpdateIconProgressBar();
    void UpdateEventTimeState();
    void CreateIconProgressBar(const KVTIEventDefinition* definition, int maxIcons);
    void SetPreviewImageLockedState(bool locked);
    std::string GetEventHubIconToShow(const KVTIEventInstance& instance) const;
    const InstancePtr& currentEventInstance() const { return currentEventInstance_; }

    Engine::Handle<Engine::UI::Label> eventTitleText, eventTimerText, progressionText;
    Engine::Handle<Engine::UI::Image> headerImage, footerImage, hubBackgroundImage, previewImage,
        previewShadow, previewLock, previewOverlayImage;
    Engine::Handle<Engine::UI::Button> previewImageButton;
    Engine::Handle<Engine::Object> eventCompletedImage, eventComingSoonImage;
    Engine::Handle<KVT::UI::KVTTMPButton> playButton;
    Engine::Handle<Engine::UI::Slider> progressionSlider;
    Engine::Handle<Engine::UI::RectTransform> iconProgressBarContainer;
    std::vector<Engine::Handle<Engine::UI::Image>> iconProgressBarList;
    Engine::Vector2 iconValuesWidthHeight{100, 100};
    Engine::Handle<KVT::UI::KVTBadge> notificationBadge;

private:
    void Press();

    InstancePtr currentEventInstance_;
    std::function<void(const InstancePtr&)> playCallback_;
    bool listening_ = false;
};

}  // namespace KVT::Events::UI
