#pragma once
// Page two of a three- or four-seat game: the first three players on the
// podium with their totals, a fourth player in the notice below it. The
// podium stands after a short delay and finishes a moment later.
#include <string>

#include "engine/anim/ClipAnimationComponent.h"
#include "game/results/RummyGameResultsElements.h"
#include "ui/framework/outline/KVTOutlineEffect.h"

namespace Rummy::Results {

class RummyGameResultsElements34Players : public RummyGameResultsElements {
public:
    static constexpr float PODIUM_ANIM_DELAY = 0.6f;
    static constexpr int NUM_PODIUMS = 3;
    // How long the plain podium stands after its clip before it finishes.
    static constexpr float PODIUM_HOLD = 1.5f;
    static constexpr float RIBBONS_DISAPPEAR_DELAY = 0.0f;
    static constexpr float RIBBONS_DISAPPEAR_DURATION = 0.1f;
    static constexpr float LEAGUES_PODIUM_TO_TOKEN_DELAY = 1.75f;

    static void DescribeFields(Engine::FieldTable<RummyGameResultsElements34Players>& t);

    void PlayAnimation() override;
    void StopAllAnimations(bool isDismissing) override;
    void ForceUpdateLeaguesPoints() override;
    // The entry of leaguesPointsBadges at the person's placement.
    Engine::UI::Image* LeaguesPointsBadgeToAnimate() const override;
    // The podium at its clip's start, or at its end.
    void PosePodium(bool atEnd);

    Engine::Handle<Engine::Object> pTwoEndingContainer;
    Engine::Handle<Engine::UI::Label> pTwoEndingText;
    Engine::Handle<Engine::UI::Image> pTwoEndingImage;
    std::vector<Engine::Handle<Engine::UI::Image>> pTwoPodiumImages;
    std::vector<Engine::Handle<Engine::UI::Label>> pTwoPodiumText;
    Engine::Handle<KVT::UI::KVTOutlineEffectCore> pTwoEndingSpecialOpponentAvatarOutlineComponent;
    // Per podium place; may be shorter than the places.
    std::vector<Engine::Handle<KVT::UI::KVTOutlineEffectCore>>
        pTwoPodiumSpecialOpponentAvatarOutlineComponents;
    // The podium's clips: one per placement of the person, and the leagues
    // podium's token clip (names of the component's clips; none: no clip).
    Engine::Handle<Engine::Anim::ClipAnimationComponent> podiumAnimationComponent;
    std::vector<std::string> podiumAnimations;
    std::string leaguesPodiumAnimation;
    std::vector<Engine::Handle<Engine::UI::Image>> leaguesPodiumRibbons;
    std::vector<Engine::Handle<Engine::Object>> leaguesPodiumHexagons;
    std::vector<Engine::Handle<Engine::UI::Image>> leaguesPointsBadges;
    std::vector<Engine::Handle<Engine::UI::Label>> leaguesPointsText;
    Engine::Handle<Engine::Object> optionalSpecialOpponentContainer;
    int humanPlayerPlacement = 0;

protected:
    void SetupPageTwo() override;

private:
    // Plays the named clip of the podium component; answers its length.
    float PlayPodiumClip(const std::string& name);
    void ShowHexagons(bool visible);
    void PlainPodium();
    void LeaguesPodium();
    std::vector<KVT::UI::KVTTweenerPtr> ribbonTweens_;
};

}  // namespace Rummy::Results
