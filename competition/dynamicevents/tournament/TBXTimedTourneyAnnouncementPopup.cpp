/*
 * Fills the announcement popup's labels and buttons, and shows that popup on behalf of an event
 * instance. ShowEventAnnouncementPopup first finds the shared pointer that owns the instance, then
 * marks the announcement as seen, creates the controller from the definition's asset, populates it
 * with wrapped button actions and hands it to the UI manager. Shown and clicked events go to
 * analytics under the same popup name. A false result means that no popup was shown.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyAnnouncementPopup.h"

#include "competition/dynamicevents/tournament/TBXTimedTourneyEventInstance.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace TBX::DynamicEvent::TimedTourney {
namespace {

using Element = TBXTimedTourneyAnnouncementElement;
using KVT::Content::KVTLocalization;
using LocKey = KVT::Content::LocKey;

// Earlier listeners are removed first, so populating a button again replaces its action and one
// click can't run two. An empty action leaves a button that does nothing.
void SetCallback(KVT::UI::KVTTMPButton& button, std::function<void()> action) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

}  // namespace

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    TBXDynamicEventStartElementBase::DescribeFields(t.As<TBXDynamicEventStartElementBase>());
    t.Field("headerLabel", &Element::headerLabel)
        .Field("descriptionLabel", &Element::descriptionLabel);
}

void Element::Populate(const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                       std::function<void()> onTryLater, std::function<void()> onLetsGo,
                       bool useTryLaterOption) {
    // Both callbacks are moved into the base call, so they must not be used after it; the code
    // below needs only the instance.
    TBXDynamicEventStartElementBase::Populate(instance, std::move(onTryLater), std::move(onLetsGo),
                                              useTryLaterOption);
    if (auto* header = headerLabel.Get())
        header->SetText(KVTLocalization::Get(LocKey::Game::TBX_TTO_ANNOUNCE_HEADER,
                                             KVTLocalization::Get(LocKey::Game::APPTITLE)));
    if (auto* description = descriptionLabel.Get()) {
        // A null instance, or a manager of another type, gives a null tourney and so the normal
        // points text.
        auto* tourney =
            instance ? dynamic_cast<TBXTimedTourneyManager*>(instance->GetAssociatedManager())
                     : nullptr;
        const bool doublePoints = tourney && tourney->doubleLeaguesPointsForFinalMatch();
        description->SetText(
            KVTLocalization::Get(doublePoints ? LocKey::TBX::TBX_TTO_ANNOUNCE_LINE_ONE_DOUBLE_PTS
                                              : LocKey::TBX::TBX_TTO_ANNOUNCE_LINE_ONE_NORMAL_PTS) +
            "\n\n" + KVTLocalization::Get(LocKey::TBX::TBX_TTO_ANNOUNCE_LINE_TWO));
    }
}

void Element::PopulateButtons(std::function<void()> onTryLater, std::function<void()> onLetsGo,
                              bool useTryLaterOption) {
    if (auto* tryLater = tryLaterButton.Get()) {
        // Without the option the button is hidden and its listeners are left as they were; the
        // let's-go button is wired either way.
        tryLater->GetObject().SetActive(useTryLaterOption);
        if (useTryLaterOption) SetCallback(*tryLater, std::move(onTryLater));
    }
    if (auto* letsGo = letsGoButton.Get()) SetCallback(*letsGo, std::move(onLetsGo));
}

bool TBXTimedTourneyEventInstance::ShowEventAnnouncementPopup(
    std::function<void()> onLetsGoAction, bool useTryLater,
    std::function<void()> onTryLaterAction) {
    using Controller = TBXTimedTourneyAnnouncementController;
    auto* tourney = manager();
    auto* definition = eventDefinition();
    if (!tourney || !definition) return false;
    // The popup keeps the instance alive through the manager's own pointer.
    TBXInstancePtr self;
    // The popup needs a shared pointer, and only the manager's active and finished events are
    // searched for the one that owns this object. An instance that is neither is not announced,
    // and the seen flag stays untouched.
    for (const auto& event : {tourney->GetActiveEvent(), tourney->GetFinishedEvent()})
        if (event.get() == static_cast<TBXIDynamicEventInstance*>(this)) self = event;
    if (!self) return false;
    // Set before the popup is created, so it stays true even when creation fails and the call
    // returns false.
    tourney->hasSeenAnnouncementPopup = true;
    auto* world = tourney->GetViewsWorld();
    auto* popup = world
                      ? KVT::UI::InstantiateMultiLayoutUI<Controller>(
                            *tourney->uiManager, *world, definition->eventStartPopupControllerAsset)
                      : nullptr;
    if (!popup) return false;
    popup->GetObject().SetName(Controller::POPUP_NAME);
    popup->uiManager = tourney->uiManager;
    const auto& sounds = tourney->GetAudioHooks();
    auto clicked = [](const char* option) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent(Controller::POPUP_NAME, option);
    };
    // The handlers capture their sound and action by value because clicks come after this call has
    // returned. On a click the sound plays first, then the action runs, then the click is
    // reported.
    popup->Populate(
        self,
        [sound = sounds.announcementPlayNowButton, action = std::move(onLetsGoAction), clicked] {
            TBXTimedTourneyManager::PlayTourneySound(sound);
            if (action) action();
            clicked("TryDailyTournament");
        },
        useTryLater,
        [sound = sounds.announcementTryLayerButton, action = std::move(onTryLaterAction), clicked] {
            TBXTimedTourneyManager::PlayTourneySound(sound);
            if (action) action();
            clicked("SkipDailyTournament");
        });
    tourney->uiManager->ShowView(popup, nullptr, {}, true, false);
    // The sound and the shown event come after ShowView, so none of the early returns above
    // triggers them.
    TBXTimedTourneyManager::PlayTourneySound(sounds.announcementShown);
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent(Controller::POPUP_NAME);
    return true;
}

}  // namespace TBX::DynamicEvent::TimedTourney
