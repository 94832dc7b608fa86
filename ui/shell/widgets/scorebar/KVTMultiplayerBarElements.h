#pragma once
// One layout's multiplayer score bar: two player bars, the leader's raised
// above the other, and the burst in the centre when the lead changes.
//
// Data fields: those of the layout element base, "barContainer",
// "heightReference" (RectTransform ids), "offsetFromTopOfToolbar",
// "winningPlayerMeterYOffset", "losingPlayerMeterYOffset",
// "leadChangeAnimationDuration", "leftPlayerBar", "rightPlayerBar"
// (KVTMultiplayerPlayerBar ids). The centre burst "centerParticleAnim" is a
// clip animation whose default clip plays it; scene code gives it one (clip
// components have no data form), and without it there is no centre burst.
#include <cstdint>
#include <memory>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerPlayerBar.h"

namespace KVT::UI {

class KVTMultiplayerBarElements : public KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTMultiplayerBarElements>& t);

    virtual void UpdatePlayerNameLabels(const std::string& first, const std::string& second);
    virtual void UpdatePlayerNameImages(const std::shared_ptr<Engine::Texture>& texture,
                                        Engine::Rect first, Engine::Rect second);
    void UpdateScores(std::int64_t firstScore, float firstFill, Engine::Color firstColour,
                      std::int64_t secondScore, float secondFill, Engine::Color secondColour,
                      bool animate);
    void UpdatePlayerAvatars(const std::shared_ptr<Engine::Texture>& first,
                             const std::shared_ptr<Engine::Texture>& second);
    void FireParticles(bool left, bool right);
    void FireCenterParticles();
    // Moves a running centre burst to its end without its completion.
    void CleanUpCenterAnim();
    void StopParticles();
    float GetHeight() const;

    Engine::Handle<Engine::UI::RectTransform> barContainer;
    float offsetFromTopOfToolbar = 0.0f;
    Engine::Handle<Engine::UI::RectTransform> heightReference;
    int winningPlayerMeterYOffset = 30;
    int losingPlayerMeterYOffset = -30;
    float leadChangeAnimationDuration = 0.25f;
    Engine::Handle<KVTMultiplayerPlayerBar> leftPlayerBar, rightPlayerBar;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> centerParticleAnim;
    KVTTweenerPtr centerAnimTween;

protected:
    void OnDestroyed() override;

private:
    void MoveBar(KVTMultiplayerPlayerBar* bar, int height, KVTTweenerPtr& tween);

    KVTTweenerPtr leftMove, rightMove;
};

}  // namespace KVT::UI
