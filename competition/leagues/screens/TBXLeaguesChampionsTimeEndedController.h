#pragma once
// The end of a weekly promotion-zone frame: congratulations with the new
// tier and the rivals who promoted too, or the user's placement with an
// invitation to try again. Its completion runs once, when its dismissal
// starts, whichever way it closes (next button, back key, dimmer tap).
// Dormant in this game: no champions tier exists.
//
// Element data fields: those of the layout element base, "headerLabel",
// "championsNewTierText", "championsSameTierDescriptiveText",
// "championsSameTierLeagueLevelText", "promotedBotsHeaderText",
// "nextButtonLabel" (Label ids), "championTierBadge" (TBXLeaguesBadge id),
// "godRaysEffectContainer", "championsPromotedGroup",
// "championsTryAgainGroup", "promotedBotViewsParent" (Object ids),
// "confettiParticles" (ParticleEmitter id), "nextButton" (Button id).
// Row data fields: "avatarImage" (Image id), "avatarName" (Label id).
// Controller data fields: "layoutPrefabs", "bgDim" (KVTBackgroundDimmer id).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/screens/TBXLeaguesCompletionPopup.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;
class TBXLeaguesParticipantData;

class TBXLeaguesChampionsPromotionLineItemView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesChampionsPromotionLineItemView>& t);
    void Populate(std::shared_ptr<TBXLeaguesParticipantData> participant);

    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<Engine::UI::Label> avatarName;
    std::shared_ptr<TBXLeaguesParticipantData> currentParticipant;
};

class TBXLeaguesChampionsPromotionElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Participants = std::vector<std::shared_ptr<TBXLeaguesParticipantData>>;
    static constexpr int CONFETTI_COUNT = 125;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesChampionsPromotionElement>& t);
    void Init(std::int32_t playerPlacement, bool shouldPromote, const Participants& promotableBots,
              std::function<void()> dismissAction);
    void EmitCelebrationConfettiParticles();
    void SetHeaderLabel(const std::string& text);
    void SetNextButtonLabel(const std::string& text);
    void SetNextButtonCallback(std::function<void()> action);
    void SetGodraysEffectsContainerActive(bool active);
    void SetPromotedBotsContent(const Participants& bots);
    void SetPromotedBots(const Participants& bots);

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<TBXLeaguesBadge> championTierBadge;
    Engine::Handle<Engine::Object> godRaysEffectContainer;
    Engine::Handle<Engine::Object> championsPromotedGroup;
    Engine::Handle<Engine::UI::Label> championsNewTierText;
    Engine::Handle<Engine::Object> championsTryAgainGroup;
    Engine::Handle<Engine::UI::Label> championsSameTierDescriptiveText;
    Engine::Handle<Engine::UI::Label> championsSameTierLeagueLevelText;
    Engine::Handle<Engine::ParticleEmitter> confettiParticles;
    Engine::Handle<Engine::UI::Button> nextButton;
    Engine::Handle<Engine::UI::Label> nextButtonLabel;
    Engine::Handle<Engine::Object> promotedBotViewsParent;
    Engine::Handle<Engine::UI::Label> promotedBotsHeaderText;
    std::vector<Engine::Handle<TBXLeaguesChampionsPromotionLineItemView>> promotedBotViews;
};

class TBXLeaguesChampionsTimeEndedController
    : public TBXLeaguesCompletionPopup<TBXLeaguesChampionsPromotionElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesChampionsTimeEndedController>& t);

    void Init(std::int32_t playerPlacement, bool shouldPromote,
              const TBXLeaguesChampionsPromotionElement::Participants& promotableBots,
              std::function<void()> argOnCompletion);
    using TBXLeaguesCompletionPopup::Init;
    // Unlike the other leagues popups, a tap on the dimmer closes this one.
    void ViewDismissedByClickingDimmer() override { Dismiss(); }

protected:
    void OnDismissalStarting() override;
};

}  // namespace TBX::Leagues
