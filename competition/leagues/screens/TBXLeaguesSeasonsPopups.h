#pragma once
// The season popups over the hub: the seasons' first-time popup, the
// "season completed" text, the badge-earned popup of a month with full
// season data and the start/end popup of a month without. Each is made for
// one showing from the screen table, dims the screen (a dimmer tap does
// nothing), handles the back key by doing nothing and destroys itself once
// dismissed. The summary screen lives in TBXLeaguesSeasonsSummaryController.h.
//
// Element data fields (after those of the layout element base):
//   TBXLeaguesSeasonsFTUEElements: "popupHeaderText", "popupSubHeaderText",
//     "popupBodyText", "closeButtonLabel" (Label ids), "closeButton" (Button id);
//   TBXLeaguesSeasonsStartEndElement: "headerLabel", "titleText", "bodyText",
//     "closeButtonLabel", "playButtonLabel" (Label ids), "badge"
//     (TBXLeaguesBadge id), "closeButton", "playButton" (Button ids);
//   TBXLeaguesSeasonsSummaryBadgeElement: "badge", "leaguesTierText",
//     "nextButtonLabel", "nextButton";
//   TBXLeaguesSeasonsSummaryTextAnimationElement: "backgroundButton" (Button
//     id), "popupText" (Label id), "monthCompletedAnimation" (clip; its
//     length is the text's time on screen).
// Controller data fields: "layoutPrefabs", "bgDim".
#include <functional>
#include <memory>
#include <string>

#include "competition/leagues/screens/TBXLeaguesDimmedPopup.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundations/time/DateTime.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;
class TBXLeaguesSeasonsMonthArchive;

// A button's click replaced by one action.
void SetOnlyClick(Engine::UI::Button* button, std::function<void()> action);
void SetLabelText(Engine::UI::Label* label, const std::string& text);

class TBXLeaguesSeasonsFTUEElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsFTUEElements>& t);
    void Init(std::function<void()> completion);

    Engine::Handle<Engine::UI::Label> popupHeaderText;
    Engine::Handle<Engine::UI::Label> popupSubHeaderText;
    Engine::Handle<Engine::UI::Label> popupBodyText;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> closeButtonLabel;
};

class TBXLeaguesSeasonsFTUEController
    : public TBXLeaguesDimmedPopup<TBXLeaguesSeasonsFTUEElements> {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsFTUEController>& t);
    using TBXLeaguesDimmedPopup::Init;
    void Init(std::function<void()> completion);
    // Takes and clears the callback, dismisses the popup, then calls it.
    void Dismiss();
    void ViewWillBeShown() override;

    std::function<void()> onCompletion;
};

class TBXLeaguesSeasonsStartEndElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsStartEndElement>& t);
    void Init(const TBXLeaguesSeasonsMonthArchive& month, std::function<void()> completion);

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<TBXLeaguesBadge> badge;
    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<Engine::UI::Label> bodyText;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> closeButtonLabel;
    Engine::Handle<Engine::UI::Button> playButton;
    Engine::Handle<Engine::UI::Label> playButtonLabel;
};

class TBXLeaguesSeasonsStartEndController
    : public TBXLeaguesDimmedPopup<TBXLeaguesSeasonsStartEndElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsStartEndController>& t);
    void InitSeasonsStartEndInfo(const TBXLeaguesSeasonsMonthArchive& month,
                                 std::function<void()> completion);
    // The shown layout's badge; none without a shown layout.
    TBXLeaguesBadge* GetCurrentBadgeObject() const;
    void ViewWillBeShown() override;
    // The toolbar's "MoreGames" button is interactive again.
    void ViewWillBeDismissed() override;
};

class TBXLeaguesSeasonsSummaryBadgeElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsSummaryBadgeElement>& t);
    void Init(const TBXLeaguesSeasonsMonthArchive& month, std::function<void()> completion);

    Engine::Handle<TBXLeaguesBadge> badge;
    Engine::Handle<Engine::UI::Label> leaguesTierText;
    Engine::Handle<Engine::UI::Button> nextButton;
    Engine::Handle<Engine::UI::Label> nextButtonLabel;
};

class TBXLeaguesSummaryBadgeController
    : public TBXLeaguesDimmedPopup<TBXLeaguesSeasonsSummaryBadgeElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSummaryBadgeController>& t);
    void InitSeasonsBadgeEarnedInfo(const TBXLeaguesSeasonsMonthArchive& month,
                                    std::function<void()> completion);
    TBXLeaguesBadge* GetCurrentBadgeObject() const;
    void ViewWillBeShown() override;
    void ViewWillBeDismissed() override;
};

class TBXLeaguesSeasonsSummaryTextAnimationElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonsSummaryTextAnimationElement>& t);
    ~TBXLeaguesSeasonsSummaryTextAnimationElement() override;
    // A tap on the background calls the completion, then ends the auto-close.
    void Init(KVT::System::DateTime completedSeason, std::function<void()> completion);
    // A timer of the clip's length whose end calls the completion.
    void SetupAutoClosePopupTween(std::function<void()> completion);
    // Ends the auto-close timer without its completion.
    void EndAutoClose();

    Engine::Handle<Engine::UI::Button> backgroundButton;
    Engine::Handle<Engine::UI::Label> popupText;
    std::shared_ptr<const Engine::Anim::AnimationClip> monthCompletedAnimation;
    KVT::UI::KVTTweenerPtr autoClosePopupTweener;
};

class TBXLeaguesSeasonsSummaryTextAnimationController
    : public TBXLeaguesDimmedPopup<TBXLeaguesSeasonsSummaryTextAnimationElement> {
public:
    static void DescribeFields(
        Engine::FieldTable<TBXLeaguesSeasonsSummaryTextAnimationController>& t);
    void InitSeasonCompletedTextAnimation(KVT::System::DateTime completedSeason,
                                          std::function<void()> completion);
    void ViewWillBeDismissed() override;
};

}  // namespace TBX::Leagues
