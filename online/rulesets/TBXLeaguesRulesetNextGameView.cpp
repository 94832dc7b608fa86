/*
 * Draws the next-game line from the state of the leagues and ruleset managers and handles taps on
 * its button. Populate does the first drawing. A tap that may open the picker subscribes to the
 * manager's change event, which comes back through HandleRulesetChanged: that unsubscribes,
 * refreshes the panel, plays the closing animation and redraws the line. A tap that may not open
 * it shows a tooltip instead, taken down by a timer, a layout change or the view's dismissal.
 * Managers, the panel and the widgets are looked up at each use and checked for null.
 */
#include "online/rulesets/TBXLeaguesRulesetNextGameView.h"

#include <memory>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesHubNextGameView.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace TBX::Ruleset {

using View = TBXLeaguesRulesetNextGameView;

void View::DescribeFields(Engine::FieldTable<View>& t) {
    t.Field("rulesetDescription", &View::rulesetDescription)
        .Field("rulesetMenuButton", &View::rulesetMenuButton)
        .Field("tooltipView", &View::tooltipView)
        .Field("tooltipBounds", &View::tooltipBounds)
        .Field("sharedTooltipDimmer", &View::sharedTooltipDimmer)
        .Field("badgeParent", &View::badgeParent);
}

// The search begins at the parent, so the line has to sit somewhere below the panel. Without a
// parent the result is null, and callers then skip the panel's part.
Leagues::TBXLeaguesHubNextGameView* View::Panel() const {
    const auto* parent = GetObject().Parent();
    return parent ? parent->FindInParents<Leagues::TBXLeaguesHubNextGameView>(true) : nullptr;
}

void View::Populate() {
    OnRulesetChanged(true);
    if (auto* tooltip = tooltipView.Get()) tooltip->GetObject().SetActive(false);
}

// With onInit true only the redraw runs; with false the picker has just closed, and the closing
// steps come first.
void View::OnRulesetChanged(bool onInit) {
    auto* manager = TBXLeaguesRulesetManager::Current();
    auto* leagues =
        dynamic_cast<Leagues::TBXLeaguesManager*>(Leagues::TBXILeaguesManager::instance());
    if (!onInit) {
        // Unsubscribing first ties one opening of the picker to one closing animation, and lets
        // the next tap subscribe again.
        UnassignRulesetChanged();
        if (auto* panel = Panel()) panel->Populate();
        Leagues::PlayNamedAudio("rulesetClose");
        if (auto* panel = Panel()) panel->StartAnimationsForRulesetEditView(false, false, nullptr);
    }
    // Without a manager the text, button and badge keep their last state.
    if (!manager) return;
    // A game in play decides first, then a suspended one, then the selection. If "jokers" is
    // selected during a "classic" game, the line names "classic"; a null from either game falls
    // back to the selection.
    TBXLeaguesRulesetManager::DefinitionPtr shown;
    if (leagues && leagues->IsLeaguesGameActive())
        shown = manager->GetActiveRuleset();
    else if (leagues && leagues->HasSuspendedLeaguesGameSaved())
        shown = manager->GetSuspendedGameActiveRuleset();
    if (!shown) shown = manager->GetSelectedRuleset(true);
    if (auto* label = rulesetDescription.Get())
        label->SetText(Leagues::LeaguesTextFormat(
            "RULESET_NEXT_GAME_FOOTER_DESCRIPTION",
            shown ? Leagues::LeaguesText(shown->leaguesFooterSelectedText) : std::string()));
    if (auto* button = rulesetMenuButton.Get()) {
        // This code runs on each refresh, so old listeners go first; otherwise one tap would call
        // OnClickRuleset several times.
        button->onClick.RemoveAllListeners();
        Engine::Handle<View> self(this);
        button->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->OnClickRuleset();
        });
    }
    const std::int32_t count = manager->GetNumberOfRulesetsUnlockedRecently();
    auto* panel = Panel();
    if (count < 1) {
        if (badge && badgeParent.Get()) KVT::UI::KVTBadge::Remove(badgeParent.Get());
        badge = nullptr;
        if (panel) panel->StopNewRulesetUnlockedAnimation();
    } else {
        if (!badge && badgeParent.Get()) {
            // A badge that cannot be attached costs only the badge: the pointer stays null and the
            // next refresh tries again.
            try {
                badge = KVT::UI::KVTBadge::Attach(badgeParent.Get(), true);
            } catch (const std::exception&) {
                badge = nullptr;
            }
        }
        if (badge) badge->SetContent(std::to_string(count));
        // The count shows even while the picker is shut, but the animation starts only when a tap
        // could open it.
        if (panel && manager->CanOpenRulesetSelector()) panel->StartNewRulesetUnlockedAnimation();
    }
}

void View::AssignRulesetChanged() {
    auto* manager = TBXLeaguesRulesetManager::Current();
    // The flag keeps a second tap from adding the handler twice.
    if (!manager || subscribed_) return;
    manager->onSelectedRulesetChanged +=
        KVT::Common::KVTDelegate<>(this, &View::HandleRulesetChanged);
    subscribed_ = true;
}

void View::UnassignRulesetChanged() {
    auto* manager = TBXLeaguesRulesetManager::Current();
    if (!manager || !subscribed_) return;
    // The delegate is built from the same object and method as in AssignRulesetChanged; change the
    // two together.
    manager->onSelectedRulesetChanged -=
        KVT::Common::KVTDelegate<>(this, &View::HandleRulesetChanged);
    subscribed_ = false;
}

// With the capability off the tap only refreshes the panel and is not logged. Otherwise it is
// logged, even if the tooltip was already up.
void View::OnClickRuleset() {
    auto* manager = TBXLeaguesRulesetManager::Current();
    if (!manager || !manager->isRulesetCapabilityEnabled()) {
        if (auto* panel = Panel()) panel->Populate();
        return;
    }
    if (manager->CanOpenRulesetSelector()) {
        AssignRulesetChanged();
        Leagues::PlayNamedAudio("rulesetOpen");
        if (auto* panel = Panel()) panel->StartAnimationsForRulesetEditView(true, false, nullptr);
    } else if (auto* tooltip = tooltipView.Get(); tooltip && !tooltip->GetObject().IsActiveSelf()) {
        auto* screens = Leagues::TBXLeaguesUIManager::Current();
        if (auto* bounds = tooltipBounds.Get(); bounds && screens) {
            bounds->SetAnchoredPosition({0.0f, 150.0f});
            tooltip->Init(*bounds, sharedTooltipDimmer.Get(), rulesetMenuButton.Get(),
                          Leagues::LeaguesText("LEAGUES_GAME_RESUME"), std::nullopt, true, true);
            screens->ui().ShowView(tooltip, nullptr, {}, true, false, false);
            Leagues::PlayNamedAudio("rulesetTooltip");
            // The view may be gone when the countdown ends, so the callback asks the handle again.
            Engine::Handle<View> self(this);
            auto countdown = std::make_shared<KVT::UI::KVTGenericTweener>(TOOLTIP_SECONDS, [self] {
                if (auto* view = self.Get()) view->DismissTooltip();
            });
            countdown->Start();
        }
    }
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "RuleSetClicked",
                            nullptr);
}

// Does nothing unless the tooltip is active, so a countdown may end after something else has
// closed it.
void View::DismissTooltip() {
    auto* tooltip = tooltipView.Get();
    auto* screens = Leagues::TBXLeaguesUIManager::Current();
    if (tooltip && screens && tooltip->GetObject().IsActiveSelf())
        screens->ui().DismissViewImmediately(tooltip);
}

void View::OnRulesetEditClosed() {
    // The action is taken out before it runs, so it runs once, and an action that assigns a
    // successor does not lose it.
    if (auto action = std::exchange(onRulesetClosed, nullptr)) action();
}

void View::HandleScreenSizeChanged(const KVT::UI::KVTLayout& /*layout*/) {
    DismissTooltip();
}

void View::OnViewDismissed() {
    DismissTooltip();
}

}  // namespace TBX::Ruleset
