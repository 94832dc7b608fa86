#pragma once
// The badge-earned animation on one layout of a travel map screen: the
// badge widget made under the layout the first time (and reused), then one
// sequence whose steps start together, ordered by their delays: the dimmer
// fades in (then the confetti), the badge fades in and springs up to full
// size, holds, shrinks into the layout's rewards button (which then carries
// a notification badge), and fades out with the dimmer. The souvenir and
// holiday kinds' maps use it with their own timings.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "events/travel/KVTTravelBadgeAnimationTimings.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Object;
}
namespace KVT::Events::UI {
class KVTEventHubBadgeWidget;
class KVTEventsHubSagaMapScreenElements;
}  // namespace KVT::Events::UI

namespace KVT::Events::Travel {

// What the badge shows: the event's badge reward drawn for its status.
struct KVTTravelBadgeLook {
    std::string badgeSprite, borderSprite;
    Engine::Color badgeColor = Engine::Color::White();
    Engine::Color borderColor = Engine::Color::White();
    // The holiday badge gleams and keeps its widget's icon fit and border
    // size; the travel badge fits its icon by height and widens its border.
    bool gleam = false;
    bool fitIconAndWidenBorder = true;
};

class KVTTravelBadgeEarnedAnimation {
public:
    using PlaySound = std::function<void(std::string_view hook)>;

    KVTTravelBadgeEarnedAnimation(UI::KVTEventsHubSagaMapScreenElements& layout,
                                  std::string widgetTemplate, float badgeScale);
    ~KVTTravelBadgeEarnedAnimation();
    KVTTravelBadgeEarnedAnimation(const KVTTravelBadgeEarnedAnimation&) = delete;
    KVTTravelBadgeEarnedAnimation& operator=(const KVTTravelBadgeEarnedAnimation&) = delete;

    // Runs the sequence; `onComplete` once at its end. False (nothing runs)
    // when the layout is gone or the widget cannot be made.
    bool Play(const KVTTravelBadgeLook& look, const KVTTravelBadgeAnimationTimings& timings,
              bool eventCompleted, PlaySound playSound, std::function<void()> onComplete);
    // Ends a running sequence where it is, without its completion.
    void Stop();
    bool IsRunning() const { return !tweens_.empty(); }
    bool IsFor(const UI::KVTEventsHubSagaMapScreenElements& layout) const;
    UI::KVTEventHubBadgeWidget* widget() const;
    Engine::Object* container() const;
    // Where the container lands: the rewards button's lower-right corner in
    // the container's parent space (its rest position without a button).
    Engine::Vector3 RewardsButtonTarget() const;

private:
    UI::KVTEventHubBadgeWidget* EnsureWidget();

    Engine::Handle<UI::KVTEventsHubSagaMapScreenElements> layout_;
    std::string widgetTemplate_;
    float badgeScale_;
    Engine::Handle<UI::KVTEventHubBadgeWidget> widget_;
    Engine::Handle<Engine::Object> container_;
    std::vector<KVT::UI::KVTTweenerPtr> tweens_;
};

}  // namespace KVT::Events::Travel
