#pragma once
// The badge that carries a finished leagues game's points from the results
// screen to the user's row of the hub: it takes the picture of the image it
// starts from, grows there, and once the hub sends it on flies onto the
// row's points badge and hides. One is kept by the leagues UI manager.
//
// Data fields: those of TBXLeaguesTravelAnimationBadge, "tallyBadgeImage"
// (Image id), "tallyBadgePoints" (Label id).
#include <cstdint>

#include "competition/leagues/screens/TBXLeaguesTravelAnimationBadge.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/results/TBXILeaguesPointsTallyBadge.h"

namespace TBX::Leagues {

class TBXLeaguesPointsTallyBadge : public TBXLeaguesTravelAnimationBadge,
                                   public Rummy::Results::TBXILeaguesPointsTallyBadge {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesPointsTallyBadge>& t);

    Engine::Object* headAnimatedObject() const override;
    // Nothing for none.
    void InitiateBadgeTransitionWithOriginImage(const Engine::UI::Image* origin) override;
    void SetBadgeToTravelToDestination(const Engine::UI::Image* destination);
    // "+#;-#;0".
    void SetPointsTallyBadgePoints(std::int32_t points) override;
    void SetPointsTallyBadgeSprite(const std::optional<Engine::Sprite>& sprite);
    void ForceBadgeToTop() override { TBXLeaguesTravelAnimationBadge::ForceBadgeToTop(); }
    float InitialStepTime() const override { return initialScaleAnimationTime; }
    Engine::Component& BadgeComponent() override { return *this; }

    Engine::Handle<Engine::UI::Image> tallyBadgeImage;
    Engine::Handle<Engine::UI::Label> tallyBadgePoints;
};

}  // namespace TBX::Leagues
