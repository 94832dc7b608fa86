/*
 * Maps tabs to toggles, content objects and badges, and keeps them in step when the selection
 * changes. Init builds the maps, fills in the badges and opens a starting tab. A tap then enters
 * through the toggle group's callback, is logged and remembered, and goes to the controller, which
 * calls UpdateViewFromToggleChange on the menu of every layout. That method swaps the visible
 * content and moves the toggle with the callback silenced, so one tap is handled once.
 */
#include "meta/achievements/screens/TBXGoalsScreenToggleMenuView.h"

#include <algorithm>
#include <exception>
#include <string>

#include "competition/services/TBXILeaguesManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/ui/Label.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::Goals {

namespace {

using Options = TBXGoalsScreenOptions;
using TbxKey = KVT::Content::LocKey::TBX;

std::string TabName(Options tab) {
    switch (tab) {
        case Options::Daily:
            return KVT::Content::KVTLocalization::Get(TbxKey::TBX_GOALS_SCREEN_DAILY_GOALS_TAB);
        case Options::Achievements:
            return KVT::Content::KVTLocalization::Get(TbxKey::TBX_GOALS_SCREEN_ACHIEVEMENTS_TAB);
        case Options::Special:
            return KVT::Content::KVTLocalization::Get(TbxKey::TBX_GOALS_SCREEN_SPECIAL_TAB);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

// The event names are separate from the enumerators: achievements are reported as "Lifetime" and
// the special tab as "SpecialOpponent". Renaming an enumerator leaves the reported names
// unchanged.
const char* TabTappedEvent(Options tab) {
    switch (tab) {
        case Options::Daily:
            return "DailyTabTapped";
        case Options::Achievements:
            return "LifetimeTabTapped";
        case Options::Special:
            return "SpecialOpponentTabTapped";
    }
    return "";
}

// Asks only whether the feature is on. Whether there is an opponent to show is a further
// condition, checked in TBXGoalsScreenElements::specialOpponentsImplemented.
bool SpecialOpponentsOn() {
    auto* leagues = Leagues::TBXILeaguesManager::instance();
    return Leagues::TBXILeaguesManager::IsLeaguesEnabled() && leagues &&
           leagues->isSpecialOpponentCapabilityEnabled();
}

}  // namespace

void TBXGoalsScreenToggleMenuView::DescribeFields(
    Engine::FieldTable<TBXGoalsScreenToggleMenuView>& t) {
    t.Field("toggleParent", &TBXGoalsScreenToggleMenuView::toggleParent)
        .Field("dailyLifeTimeToggle", &TBXGoalsScreenToggleMenuView::dailyLifeTimeToggle);
}

bool TBXGoalsScreenToggleMenuView::HasTab(Options tab) const {
    return std::find(toggleTabs.begin(), toggleTabs.end(), tab) != toggleTabs.end();
}

void TBXGoalsScreenToggleMenuView::Init(
    const std::vector<std::pair<Options, Engine::Object*>>& options) {
    // While this is set, HandleSubmenuToggleChanged plays no sound and logs no tap event, so a
    // selection change caused by the setup does not count as a tap.
    goalsPageWasShownFromInitalization = true;
    if (options.empty()) {
        KVT::Common::KVTLogger::LogException("TBXGoalsScreenToggleMenuView",
                                             "Cannot Init Toggle With No Content",
                                             "Cannot Init Toggle With No Content");
        return;
    }
    std::vector<std::string> names;
    for (const auto& [tab, content] : options) names.push_back(TabName(tab));
    auto* group = dailyLifeTimeToggle.Get();
    // Toggle i of the group belongs to toggleTabs[i]. The callback, GetCurrentSelection and
    // UpdateViewFromToggleChange all rely on this shared order.
    if (group) group->Populate(names, 0);
    toggleTabs.clear();
    toggleContentTypeParents.clear();
    toggleContentBadges.clear();
    for (std::size_t i = 0; i < options.size(); ++i) {
        const auto& [tab, content] = options[i];
        toggleTabs.push_back(tab);
        toggleContentTypeParents[tab] = Engine::Handle<Engine::Object>(content);
        auto* toggle = group ? group->GetToggleAtIndex(static_cast<int>(i)) : nullptr;
        // A tab without a toggle keeps its content but gets no badge.
        if (!toggle) continue;
        // A badge that cannot be attached is logged and the loop goes on. SetBadge and
        // IsBadgeShowing both accept a tab without a badge, so the tab itself still works.
        try {
            toggleContentBadges[tab] =
                Engine::Handle<KVT::UI::KVTBadge>(KVT::UI::KVTBadge::Attach(&toggle->GetObject()));
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogException(e);
        }
    }
    GetObject().SetActive(true);
    if (auto* parent = toggleParent.Get()) parent->SetActive(true);
    if (group) {
        // The index is checked against toggleTabs, since the group may report one that has no tab.
        // The lambda captures this, so the group must not call it once the view is gone.
        group->onSelectionChanged = [this](int i) {
            if (i >= 0 && i < static_cast<int>(toggleTabs.size()))
                HandleSubmenuToggleChanged(toggleTabs[static_cast<std::size_t>(i)]);
        };
    }
    // All badges are filled in before the starting tab is chosen, because
    // GetTabStartingContentType looks at which of them are showing.
    SetBadge(Options::Daily,
             services && services->dailyTabBadgeCount ? services->dailyTabBadgeCount() : 0);
    auto* achievements = Achievements::TBXAchievementsManager::instance();
    SetBadge(Options::Achievements, Achievements::TBXAchievementsManager::IsAchievementsEnabled()
                                        ? achievements->GetNumberOfUnclaimedAchievements()
                                        : 0);
    SetBadge(Options::Special,
             SpecialOpponentsOn() && services && services->specialOpponentBadgeCount
                 ? services->specialOpponentBadgeCount()
                 : 0);
    // Opens the starting tab without the callback, so the remembered tab is changed here only if
    // GetTabStartingContentType stored one.
    UpdateViewFromToggleChange(GetTabStartingContentType(), true);
    goalsPageWasShownFromInitalization = false;
}

void TBXGoalsScreenToggleMenuView::SetBadge(Options tab, std::int32_t count) {
    auto it = toggleContentBadges.find(tab);
    auto* badge = it == toggleContentBadges.end() ? nullptr : it->second.Get();
    if (!badge) return;
    // Two-digit counts are shortened: 9 shows as "9", while 10 and 25 both show as "9+". At zero
    // or below the badge is hidden and its old text stays, which is harmless because the text is
    // set again before the badge next appears.
    if (count > 0) badge->SetContent(count >= 10 ? std::string("9+") : std::to_string(count));
    badge->GetObject().SetActive(count > 0);
}

bool TBXGoalsScreenToggleMenuView::IsBadgeShowing(Options tab) const {
    auto it = toggleContentBadges.find(tab);
    const auto* badge = it == toggleContentBadges.end() ? nullptr : it->second.Get();
    return badge && badge->GetObject().IsActiveSelf() && badge->IsEnabled();
}

Options TBXGoalsScreenToggleMenuView::GetTabStartingContentType() const {
    auto* goals = TBXGoalsManager::tbxInstance();
    // The first tab in this order with a visible badge wins and is stored as the last known tab.
    // With no daily badge, 3 unclaimed achievements and 1 special opponent, the screen opens on
    // achievements.
    for (Options tab : {Options::Daily, Options::Achievements, Options::Special}) {
        if (HasTab(tab) && IsBadgeShowing(tab)) {
            if (goals) goals->SetLastKnownScreenTabContentType(tab);
            return tab;
        }
    }
    // Without badges the last known tab is reopened, provided this menu still offers it; the tabs
    // on offer can differ from one Init to the next.
    if (goals && HasTab(goals->GetLastKnownScreenTabContentType()))
        return goals->GetLastKnownScreenTabContentType();
    return Options::Daily;
}

void TBXGoalsScreenToggleMenuView::UpdateViewFromToggleChange(Options tab,
                                                              bool doNotRunToggleCallback) {
    // The daily goals are reloaded whenever their tab is opened, before the content becomes
    // visible.
    if (tab == Options::Daily && controller) controller->ReloadGoalView();
    // Everything is hidden before the chosen content is shown, so no two contents are visible
    // together whichever tab was open before.
    for (auto& [option, content] : toggleContentTypeParents)
        if (auto* o = content.Get()) o->SetActive(false);
    if (auto it = toggleContentTypeParents.find(tab); it != toggleContentTypeParents.end())
        if (auto* o = it->second.Get()) o->SetActive(true);
    if (tab == Options::Special) {
        // This test has to precede the SetBadge call below, which hides the badge it asks about.
        // The goals button is refreshed only when marking the opponent as seen returns true.
        if (IsBadgeShowing(Options::Special) && SpecialOpponentsOn() && services &&
            services->markSpecialOpponentSeenInGoalsTab &&
            services->markSpecialOpponentSeenInGoalsTab() && services->updateGoalsButtonBadge)
            services->updateGoalsButtonBadge();
        SetBadge(Options::Special, 0);
    } else if (tab == Options::Daily) {
        // Opening the daily or special tab clears its badge. The achievements badge stays as it is
        // and changes through SetAchievementsBadge.
        SetBadge(Options::Daily, 0);
    }
    auto* group = dailyLifeTimeToggle.Get();
    if (!group) return;
    const auto at = std::find(toggleTabs.begin(), toggleTabs.end(), tab);
    if (at == toggleTabs.end()) return;
    // Takes the callback out of the group while the toggle is moved and puts it back afterwards.
    // If it stayed in place, a change reported by the group would run HandleSubmenuToggleChanged,
    // which leads back here through the controller. When the argument is false, the callback is
    // left alone and the local stays empty.
    auto callback = doNotRunToggleCallback
                        ? std::exchange(group->onSelectionChanged, nullptr)
                        : KVT::UI::KVTToggleGroup::OnToggleGroupSelectionChanged{};
    group->SetToggleActive(static_cast<int>(at - toggleTabs.begin()));
    if (doNotRunToggleCallback) group->onSelectionChanged = std::move(callback);
}

void TBXGoalsScreenToggleMenuView::HandleSubmenuToggleChanged(Options tab) {
    if (!goalsPageWasShownFromInitalization) {
        if (playAudioHook) playAudioHook("achievementScreenSwitchTab");
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, TabTappedEvent(tab),
                                nullptr);
    }
    // This count stands outside the initialization check above, unlike the sound and the tap
    // event.
    if (tab == Options::Achievements &&
        KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
        KVT::Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
            KVT::Common::KVTSmartNotificationTag::Achievements);
    // Remembered so that GetTabStartingContentType can return to this tab when no badge is
    // showing.
    if (auto* goals = TBXGoalsManager::tbxInstance()) goals->SetLastKnownScreenTabContentType(tab);
    // Through the controller the menus of all layouts follow the tap, this one included. Without a
    // controller only this menu switches.
    if (controller)
        controller->UpdateViewFromToggleChange(tab);
    else
        UpdateViewFromToggleChange(tab, true);
}

Options TBXGoalsScreenToggleMenuView::GetCurrentSelection() const {
    if (auto* group = dailyLifeTimeToggle.Get()) {
        // Both limits are needed: the group may hold more toggles than there are tabs, or fewer.
        // The first toggle that is on decides.
        for (int i = 0; i < group->GetActiveToggleSize() && i < static_cast<int>(toggleTabs.size());
             ++i) {
            auto* toggle = group->GetToggleAtIndex(i);
            if (toggle && toggle->IsOn()) return toggleTabs[static_cast<std::size_t>(i)];
        }
    }
    // Also the answer when there is no toggle group or no toggle is on.
    return Options::Daily;
}

// Follows the same rules as the other badges: 12 shows "9+" and 0 hides it.
void TBXGoalsScreenToggleMenuView::SetAchievementsBadge(std::int32_t count) {
    SetBadge(Options::Achievements, count);
}

}  // namespace TBX::Goals
