/*
 * Decides which contents one layout can offer and sets them up. InitToggleAndPages must run first:
 * it stores the controller, checks what is available, and then either fills the tab menu or
 * reduces the layout to a single content. From then on CurrentSelection answers from the menu if
 * there is one and from the recorded single content otherwise, and updates and size changes are
 * passed on to the pages accordingly.
 */
#include "meta/achievements/screens/TBXGoalsScreenElements.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "meta/goals/KVTGoalsManager.h"

namespace TBX::Goals {

void TBXGoalsScreenElements::DescribeFields(Engine::FieldTable<TBXGoalsScreenElements>& t) {
    // The base class describes its fields through a view of the same table, so the data can set
    // inherited and own fields together.
    auto base = t.As<KVT::Goals::KVTGoalsElements>();
    KVT::Goals::KVTGoalsElements::DescribeFields(base);
    t.Field("toggleMenuView", &TBXGoalsScreenElements::toggleMenuView)
        .Field("dailyGoalsParent", &TBXGoalsScreenElements::dailyGoalsParent)
        .Field("achievementParent", &TBXGoalsScreenElements::achievementParent)
        .Field("specialParent", &TBXGoalsScreenElements::specialParent);
}

// Needs both the content object in this layout and a goals manager that reports daily goals as
// available.
bool TBXGoalsScreenElements::dailyGoalsImplemented() const {
    auto* goals = KVT::Goals::KVTGoalsManager::instance();
    return dailyGoalsParent.Get() && goals && goals->AreDailyGoalsAvailable();
}

bool TBXGoalsScreenElements::achievementsImplemented() const {
    return achievementParent.Get() && Achievements::TBXAchievementsManager::IsAchievementsEnabled();
}

bool TBXGoalsScreenElements::specialOpponentsImplemented() const {
    auto* leagues = Leagues::TBXILeaguesManager::instance();
    // The services come from the controller, which is null until InitToggleAndPages has stored it,
    // so before that the answer is false.
    const auto* services = controller ? &controller->tbxServices() : nullptr;
    return specialParent.Get() && Leagues::TBXILeaguesManager::IsLeaguesEnabled() && leagues &&
           leagues->isSpecialOpponentCapabilityEnabled() && services &&
           services->hasSpecialOpponentToShow && services->hasSpecialOpponentToShow();
}

bool TBXGoalsScreenElements::dynamicEventsImplemented() const {
    // The mere existence of the collection manager is enough; whether an event is running is not
    // asked.
    return specialParent.Get() && DynamicEvent::TBXDynamicEventCollectionManager::instance();
}

void TBXGoalsScreenElements::InitToggleAndPages(UI::TBXGoalsScreenController& owner) {
    // Must come before the availability checks below, because specialOpponentsImplemented reads
    // the services through this pointer.
    controller = &owner;
    const bool daily = dailyGoalsImplemented();
    const bool achievements = achievementsImplemented();
    const bool opponents = specialOpponentsImplemented();
    const bool events = dynamicEventsImplemented();
    // The order of this list becomes the order of the tabs. Opponents and events share one special
    // tab, so three entries are the maximum.
    std::vector<std::pair<Options, Engine::Object*>> options;
    if (daily) options.emplace_back(Options::Daily, dailyGoalsParent.Get());
    if (achievements) options.emplace_back(Options::Achievements, &achievementParent->GetObject());
    if (opponents || events) options.emplace_back(Options::Special, &specialParent->GetObject());

    auto* menu = toggleMenuView.Get();
    // A menu is used only with at least two contents. All of them are hidden first, and the menu's
    // Init then shows the starting one.
    if (options.size() >= 2 && menu) {
        if (auto* o = dailyGoalsParent.Get()) o->SetActive(false);
        if (auto* a = achievementParent.Get()) a->GetObject().SetActive(false);
        if (auto* s = specialParent.Get()) s->GetObject().SetActive(false);
        // Controller, services and audio hook are set before Init, which already reads badge
        // counts from the services and may reload the daily goals through the controller.
        menu->controller = &owner;
        menu->services = &owner.tbxServices();
        menu->playAudioHook = playAudioHook;
        menu->Init(options);
    } else {
        // With one content or none the menu object goes away, and the emptied handle makes
        // CurrentSelection use the recorded content type.
        if (menu) GetWorld().DestroyNow(menu->GetObject());
        toggleMenuView.Reset();
        menu = nullptr;
        if (options.size() > 1)
            KVT::Common::KVTLogger::LogError(
                "More than one content type implemented and configured within the goals menu "
                "when the toggle does not exist. When there is no toggle, there must only be one "
                "configured type of content.");
        else if (options.empty())
            KVT::Common::KVTLogger::LogError(
                "No types of content type implemented and configured within the goals menu when "
                "the toggle does not exist. When there is no toggle, there must only be one "
                "configured type of content.");
    }
    // Only records the choice; the content is activated at the end, once the choice is final.
    auto choose = [this](Options tab, Engine::Object* content) {
        onlyValidContentWithoutToggle = Engine::Handle<Engine::Object>(content);
        onlyValidContentWithoutToggleContentType = tab;
        hasOnlyContent_ = true;
    };
    // Without a menu the first available content wins in the order achievements, special, daily.
    // With daily goals and achievements both available, for example, an error is logged, the
    // achievements page is kept and the daily content is destroyed below.
    if (achievements) {
        achievementParent->Init(&owner, this);
        if (!menu) choose(Options::Achievements, &achievementParent->GetObject());
    }
    // With a menu nothing has been chosen, so the special tab is set up as well. Without one it is
    // skipped once achievements have been chosen.
    if ((opponents || events) && !hasOnlyContent_) {
        specialParent->Init(false, opponents, events);
        if (!menu) choose(Options::Special, &specialParent->GetObject());
    }
    if (daily && !menu && !hasOnlyContent_) choose(Options::Daily, dailyGoalsParent.Get());
    // The menu handles visibility itself, and with no content chosen there is nothing to show, so
    // neither case reaches the destruction below.
    if (menu || !hasOnlyContent_) return;
    Engine::Object* only = onlyValidContentWithoutToggle.Get();
    if (only) only->SetActive(true);
    Engine::Object* contents[] = {
        dailyGoalsParent.Get(), achievementParent.Get() ? &achievementParent->GetObject() : nullptr,
        specialParent.Get() ? &specialParent->GetObject() : nullptr};
    for (Engine::Object* o : contents)
        if (o && o != only) GetWorld().DestroyNow(*o);
}

TBXGoalsScreenOptions TBXGoalsScreenElements::CurrentSelection() const {
    if (auto* menu = toggleMenuView.Get()) return menu->GetCurrentSelection();
    return onlyValidContentWithoutToggleContentType;
}

void TBXGoalsScreenElements::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    // The special tab is ticked only while it is the selected one.
    if (CurrentSelection() == Options::Special)
        if (auto* special = specialParent.Get()) special->DoUpdate(timeVals);
}

void TBXGoalsScreenElements::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    // Availability is asked again on each size change, so a feature switched off since
    // InitToggleAndPages no longer gets the call.
    if (specialsImplemented())
        if (auto* special = specialParent.Get()) special->HandleScreenSizeChanged(layout);
    if (achievementsImplemented())
        if (auto* page = achievementParent.Get()) page->HandleScreenSizeChanged(layout);
}

}  // namespace TBX::Goals
