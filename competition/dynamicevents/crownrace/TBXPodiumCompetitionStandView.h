#pragma once
// One stand of the crown race: a participant's avatar, rank, name plate and
// crown count, coloured by rank, with the stand's animator. Two stands hop
// to exchange their participants: both avatars fly at once, the stands swap
// participants where the flights cross the other stand, and the avatars are
// back on their own stands when the hop has settled.
//
// Data fields: the label, image, object and button fields below by their
// names (ids), the sprite fields (texture paths), the colour fields and
// "animationController" (an object, see TBXPodiumCompetitionPodiumAnimation).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipantView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionPodiumAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace TBX::DynamicEvent {
struct TBXPodiumCompetitionAudioHooks;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionStandView : public Engine::Component {
public:
    using ParticipantPtr = std::shared_ptr<TBXPodiumCompetitionParticipant>;
    using Action = std::function<void()>;

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionStandView>& t);
    ~TBXPodiumCompetitionStandView() override;

    // Shows the participant, or the empty stand for none.
    void PopulateWithParticipantData(const ParticipantPtr& participant);
    void EnableAvatarInteraction(bool enabled);
    void SetStandRank(std::int32_t rank) { optionalAssignedStandRank = rank; }
    void RefreshAvatar();
    void SetBannerWithSprite(const std::optional<Engine::Sprite>& sprite);
    TBXPodiumCompetitionParticipantView* GetParticipantView() const {
        return participantView.Get();
    }
    Engine::Vector3 GetAvatarContainerPosition() const;
    void OverrideCollectionAmount(std::int32_t amount);
    // Each of the two stands shows the other's participant.
    void SwapParticipant(TBXPodiumCompetitionStandView& other);
    // The avatar selector for the player's own stand when interaction is on.
    void OnAvatarPressed();
    void PlayAnimationCrown(Action onCompletion);
    // The end-of-race landing with its placement's sounds.
    void PlayAnimationEnd();
    void PlayAnimationHopAndUpdate(TBXPodiumCompetitionStandView& other, Action onCompletion,
                                   std::function<void(float)> onUpdate, bool playsHopAudio,
                                   bool isFirstHop, bool isLastHopA, bool isLastHopB,
                                   TBXPodiumCompetitionStandView* earlyTriggerLaunchStand);
    void CancelAnimations();
    void Dismiss() { animationController.CancelAnimations(false); }

    // The participant the stand shows (none for an empty stand).
    ParticipantPtr ShownParticipant() const;

    Engine::Handle<Engine::UI::Label> rankLabel;
    Engine::Handle<Engine::Object> avatarParent;
    Engine::Handle<Engine::UI::Label> collectionCount;
    Engine::Handle<Engine::UI::Label> nameplateDefaultLabel;
    Engine::Handle<Engine::UI::Label> nameplateHumanLabel;
    Engine::Handle<TBXPodiumCompetitionParticipantView> participantView;
    Engine::Handle<Engine::UI::Image> imgBanner;
    Engine::Handle<Engine::UI::Image> imgNameplate;
    Engine::Handle<Engine::Object> crownBorderHuman;
    Engine::Handle<Engine::Object> nameplateBorderHuman;
    Engine::Handle<Engine::Object> nameplateBackgroundHuman;
    Engine::Handle<Engine::UI::Image> bannerBorderHuman;
    std::optional<Engine::Sprite> sprBannerFirst, sprBannerSecond, sprBannerThird, sprBannerPlayer,
        sprBannerNPC;
    std::optional<Engine::Sprite> sprBannerBorderFirst, sprBannerBorderSecond, sprBannerBorderThird;
    Engine::Color colorNameplateFirst = Engine::Color::Clear();
    Engine::Color colorNameplateSecond = Engine::Color::Clear();
    Engine::Color colorNameplateThird = Engine::Color::Clear();
    Engine::Color colorNameplateDefault = Engine::Color::Clear();
    Engine::Color colorNameTextFirst = Engine::Color::Clear();
    Engine::Color colorNameTextSecond = Engine::Color::Clear();
    Engine::Color colorNameTextThird = Engine::Color::Clear();
    Engine::Color colorNameTextDefault = Engine::Color::Clear();
    TBXPodiumCompetitionPodiumAnimation animationController;
    Engine::Handle<KVT::UI::KVTButton> btnAvatar;
    float hopFactor = 0.0f;
    bool hasCurrentHopLanded = false;
    std::int32_t optionalAssignedStandRank = -1;
    bool allowAvatarInteraction = false;
    std::shared_ptr<KVT::Timer::KVTCountdownTimer> animationHopTimer;
    // The race's sounds, set by the banner or screen holding the stand.
    const TBXPodiumCompetitionAudioHooks* audioHooks = nullptr;

protected:
    // The avatar button opens the avatar selector (OnAvatarPressed).
    void OnCreated() override;

private:
    struct Hop;
    // The stand's rank: the assigned one when set, else the participant's.
    std::int32_t ShownRank(const TBXPodiumCompetitionParticipant* participant) const;
    void StopHopTimer();
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
