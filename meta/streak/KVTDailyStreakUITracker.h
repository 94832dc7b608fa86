#pragma once
// The daily streak's tracker on the XP bar and the results screen: the
// streak count in an earned or a not-earned look, a button that opens the
// hub, the particles of an award landing on it and the container of the XP
// bar's badge.
//
// Data fields: "dailyStreakNotEarned", "dailyStreakEarned" (Object ids),
// "dailyStreakNumNotEarned", "dailyStreakNumEarned" (Label ids),
// "dailyStreakBtn" (Button id), "awardParticles" (ParticleEmitter id),
// "badgeContainer" (Object id).
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/base/services/KVTIDailyStreakUITracker.h"

namespace KVT::DailyStreak {

class KVTDailyStreakUITracker : public UI::KVTIDailyStreakUITracker {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakUITracker>& t);

    void ConfigureUITracker(bool shouldHandleEarnedStates) override;
    // Opens the hub from the play menu while the play menu is visible.
    virtual void OnUITrackerButtonClicked();
    void PlayAwardParticles();
    // Stops the particles only while they play.
    void StopAwardParticles();
    Engine::UI::RectTransform* badgeContainer() override;
    // Whether the earned look is the one shown.
    bool IsShowingEarned() const;

    Engine::Handle<Engine::Object> dailyStreakNotEarned;
    Engine::Handle<Engine::Object> dailyStreakEarned;
    Engine::Handle<Engine::UI::Label> dailyStreakNumNotEarned;
    Engine::Handle<Engine::UI::Label> dailyStreakNumEarned;
    Engine::Handle<Engine::UI::Button> dailyStreakBtn;
    Engine::Handle<Engine::ParticleEmitter> awardParticles;
    Engine::Handle<Engine::Object> _badgeContainer;
    bool isTrackerButtonInitialized = false;
};

}  // namespace KVT::DailyStreak
