#pragma once
// One layout of the souvenir map screen: the events map layout with the
// scrapbook (made from its template for the new badge status, the souvenir
// flying into it from its map node, the slide-in, the close into the
// rewards button) and the event-completed banner with its confetti. The
// screen calls every layout: the one on screen animates, the others take
// the end state.
//
// Data fields: those of the events map layout, "scrapbookPrefabAsset" (the
// scrapbook template's resource path), "genieEffectPrefab" (the UI genie
// effect template's resource path), "scrapbookParent",
// "badgeCollectionButtonCenter", "eventCompletedContainer" (Object ids),
// "eventCompletedText" (Label id), "eventCompletedCanvasGroup" (CanvasGroup
// id), "eventCompletedParticles" (ParticleEmitter id).
#include <functional>
#include <memory>
#include <string>

#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "events/map/screens/KVTEventsHubSagaMapKindScreens.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenElements.h"
#include "events/travel/souvenir/KVTTravelSouvenirSequenceSlot.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirScrapbookElements.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventsHubSagaMapScreenElements
    : public UI::KVTEventsHubSagaMapScreenElements,
      public UI::KVTISouvenirScrapbookLayout {
public:
    static constexpr const char* CONFETTI_SOUND = "travelSouvenirEventCompleted";

    static void DescribeFields(
        Engine::FieldTable<KVTTravelSouvenirEventsHubSagaMapScreenElements>& t);
    ~KVTTravelSouvenirEventsHubSagaMapScreenElements() override;

    // The events map layout's configuration, then the banner hidden.
    void Configure(const std::string& title, const UI::KVTEventsHubSagaMapScreenThemeConfig& theme,
                   Progression::KVTIProgressionElementsDataSource* progressionSource) override;

    // Scrapbook glue the screen calls.
    void CreateScrapbook(int badgeStatus) override;
    bool HasScrapbook() const override { return scrapbookInstance() != nullptr; }
    bool IsScrapbookShowing() const override { return HasScrapbook(); }
    void FlyBadgeToScrapbook(SagaMap::KVTMapPoint from, std::function<void()> done) override;
    void ShowNewBadgeSlot() override;
    void SlideScrapbookIn(std::function<void()> done) override;
    void ActivateScrapbook() override;
    void PlayEventCompleted(std::function<void()> done) override {
        AnimateEventCompletedSequence(std::move(done));
    }
    void DismissScrapbook(bool animate, std::function<void()> done) override;
    void CancelScrapbookAnimations() override;
    void UpdateScrapbookSizing() override;
    // The play button drawn above the scrapbook (landscape layouts).
    void MoveHomeButtonToFront() override;

    // The souvenir flies from a point of the screen (0 to 1 both ways, as a
    // camera's viewport point) into its slot, growing from nothing.
    void StartTravelSouvenirBadgeToScrapbookAnimation(Engine::Vector2 viewportPoint,
                                                      std::function<void()> onCompleted);
    // The banner grows and fades in after its delay with its confetti; once
    // per elements, and not at all without its text, container or group.
    void AnimateEventCompletedSequence(std::function<void()> onComplete);
    // The banner fades out above everything, then returns hidden.
    void DismissEventCompleted();

    KVTTravelSouvenirScrapbookElements* scrapbookInstance() const {
        return scrapbookInstance_.Get();
    }
    bool hasPlayedEventCompletedAnimation() const { return hasPlayedEventCompletedAnimation_; }

    std::string scrapbookPrefabAsset;
    std::string genieEffectPrefab;
    Engine::Handle<Engine::Object> scrapbookParent, badgeCollectionButtonCenter,
        eventCompletedContainer;
    Engine::Handle<Engine::UI::Label> eventCompletedText;
    Engine::Handle<Engine::UI::CanvasGroup> eventCompletedCanvasGroup;
    Engine::Handle<Engine::ParticleEmitter> eventCompletedParticles;

protected:
    // The running souvenir event's definition (the souvenir pictures).
    virtual const KVTTravelSouvenirEventDefinition* ActiveEventDefinition() const;
    // The souvenir manager's end of the badge-earned flow (play button and
    // UI input back).
    virtual void OnBadgeEarnedAnimationCompleted();
    // The screen that holds this layout, its map and its UI manager.
    UI::KVTEventsHubSagaMapScreenController* Screen() const;
    void PlaySound(const char* hook) const;

private:
    Engine::Handle<KVTTravelSouvenirScrapbookElements> scrapbookInstance_;
    KVTTravelSouvenirSequenceSlot badgeToScrapbookSequenceController,
        eventCompletedSequenceController;
    ::KVT::UI::KVTTweenerPtr eventCompleteFadeOut;
    std::shared_ptr<Timer::KVTCountdownTimer> eventCompletedParticlesDelay;
    Engine::Handle<Engine::Object> eventCompletedFormerParent_;
    bool hasPlayedEventCompletedAnimation_ = false;
};

}  // namespace KVT::Events::TravelSouvenir
