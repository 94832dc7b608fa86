#pragma once
// The victory view of a won daily challenge: the victory banner with a big
// icon that shows the earned crown or the month's trophy, a burst of
// particles, a ghost crown for the flight to the trophy meter and the small
// calendar of the deal's month, hidden until the crown step shows it.
//
// Data fields: those of KVTVictoryAnimation, "crownImageBank",
// "trophyImageBank" (bank resources), "iconRoot" (object id), "iconView"
// (KVTHotSwapImage id), "iconParticles" (ParticleEmitter id), "trophyView"
// (KVTTrophyMonthView id), "ghostCrownCanvasGroup" (CanvasGroup id),
// "ghostCrown" (Image id), "calendarController"
// (KVTDailyChallengesEndGameCalendarController id), "defaultBackground"
// (texture resource), "youWinStandardFontSize" ([max, min]).
#include <memory>

#include "content/assets/KVTHotSwapBank.h"
#include "content/assets/KVTHotSwapper.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/results/KVTVictoryAnimation.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesEndGameCalendar.h"
#include "meta/dailychallenges/screens/KVTTrophyMonthView.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::DailyChallenges {

class KVTDailyChallengeVictoryAnimation : public UI::KVTVictoryAnimation {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyChallengeVictoryAnimation>& t);

    void Init(const UI::KVTLayout& currentLayout, const UI::KVTLayout& supportedLayouts);
    void HandleScreenSizeChanged(const UI::KVTLayout& layout);
    void SetCrownView(Assets::CrownImages crown);
    void SetTrophyView(int monthId, KVTTrophyMonthView::TrophyType trophy);
    void ResetScaler();

    // Typed banks (KVTCrownImageBank, KVTTrophyImageBank) as their loader makes them.
    std::shared_ptr<const Assets::KVTHotSwapImageBank> crownImageBank;
    std::shared_ptr<const Assets::KVTHotSwapImageBank> trophyImageBank;
    Engine::Handle<Engine::Object> iconRoot;
    Engine::Handle<Assets::KVTHotSwapImage> iconView;
    Engine::Handle<Engine::ParticleEmitter> iconParticles;
    Engine::Handle<KVTTrophyMonthView> trophyView;
    Engine::Handle<Engine::UI::CanvasGroup> ghostCrownCanvasGroup;
    Engine::Handle<Engine::UI::Image> ghostCrown;
    Engine::Handle<KVTDailyChallengesEndGameCalendarController> calendarController;
    std::shared_ptr<Engine::Texture> defaultBackground;
    // The UI manager's standard victory font sizes (largest, smallest).
    Engine::Vector2 youWinStandardFontSize{150, 90};
    // The view stack that builds the calendar's presentation tweens; without
    // one the calendar appears and goes at once.
    UI::KVTUIManagerBaseCore* viewStack = nullptr;
};

}  // namespace KVT::DailyChallenges
