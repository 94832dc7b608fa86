/*
 * Ties the streak's component types to the names that screen templates use for them. It has to run
 * on a world before templates naming these types are built there.
 */
#include "meta/streak/KVTDailyStreakTypes.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/streak/KVTDailyStreakCalendar.h"
#include "meta/streak/KVTDailyStreakCalendarDay.h"
#include "meta/streak/KVTDailyStreakEndGameController.h"
#include "meta/streak/KVTDailyStreakHubController.h"
#include "meta/streak/KVTDailyStreakNoAdsTimer.h"
#include "meta/streak/KVTDailyStreakPromptController.h"
#include "meta/streak/KVTDailyStreakUITracker.h"

namespace KVT::DailyStreak {

void RegisterDailyStreakTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The screens' clips play on it (also registered by other features: once is enough).
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    // The strings are the link to the templates: renaming a class is harmless as long as its
    // string stays, while changing a string means changing the templates too.
    r.Register<KVTDailyStreakCalendarDay>("KVTDailyStreakCalendarDay");
    r.Register<KVTDailyStreakCalendar>("KVTDailyStreakCalendar");
    r.Register<KVTDailyStreakUITracker>("KVTDailyStreakUITracker");
    r.Register<UI::KVTDailyStreakNoAdsTimer>("KVTDailyStreakNoAdsTimer");
    r.Register<KVTDailyStreakEndGameElements>("KVTDailyStreakEndGameElements");
    r.Register<KVTDailyStreakEndGameController>("KVTDailyStreakEndGameController");
    r.Register<KVTDailyStreakHubElements>("KVTDailyStreakHubElements");
    r.Register<KVTDailyStreakHubController>("KVTDailyStreakHubController");
    // A prompt needs both entries: the controller is a multi-layout view, and each of its layouts
    // is an elements component of its own. The registered names leave out the UI namespace.
    r.Register<UI::KVTDailyStreakPromptElements>("KVTDailyStreakPromptElements");
    r.Register<UI::KVTDailyStreakPromptController>("KVTDailyStreakPromptController");
}

}  // namespace KVT::DailyStreak
