#pragma once
// The promotion popup: the new tier's badge and title with confetti and one
// button. Its continuation (the rest of the promotion flow) runs once, at
// the start of the dismissal, whichever way the popup was closed; a tap on
// the dimmer leaves it open.
//
// Element data fields: those of the layout element base, "headerLabel",
// "leagueInfoLabel", "optionalLeagueDescriptionLabel", "nextButtonLabel"
// (Label ids), "tierBadge" (TBXLeaguesBadge id), "confettiParticles"
// (ParticleEmitter id), "nextButton" (Button id). Controller data fields:
// "layoutPrefabs", "bgDim" (KVTBackgroundDimmer id).
#include <functional>
#include <string>

#include "competition/leagues/screens/TBXLeaguesCompletionPopup.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;

class TBXLeaguesPromotionElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesPromotionElement>& t);
    void Init(std::function<void()> dismissAction);
    void SetHeaderLabel(const std::string& text);
    // Sets the header label's text too.
    void SetBadgeBodyImage(const std::string& text) { SetHeaderLabel(text); }
    void SetLeagueInfoLabel(const std::string& text);
    void SetNextButtonLabel(const std::string& text);
    void SetNextButtonCallback(std::function<void()> action);

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<TBXLeaguesBadge> tierBadge;
    Engine::Handle<Engine::UI::Label> leagueInfoLabel;
    Engine::Handle<Engine::UI::Label> optionalLeagueDescriptionLabel;
    Engine::Handle<Engine::ParticleEmitter> confettiParticles;
    Engine::Handle<Engine::UI::Button> nextButton;
    Engine::Handle<Engine::UI::Label> nextButtonLabel;
};

class TBXLeaguesPromotionController : public TBXLeaguesCompletionPopup<TBXLeaguesPromotionElement> {
public:
    static constexpr int CONFETTI_COUNT = 125;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesPromotionController>& t);

    void Init(std::function<void()> onCompletion);
    using TBXLeaguesCompletionPopup::Init;

protected:
    void OnDismissalStarting() override;
};

}  // namespace TBX::Leagues
