#pragma once
// One player's score box on the round results and the game results: the
// avatar, the points of the last round and the total, and the parts the
// count-up and the leagues points use. Its state decides which parts show.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/outline/KVTOutlineEffect.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Rummy::Results {

enum class RummyScoreBoxState : int { Unset = 0, RoundResults = 1, GameResults = 2 };

class RummyScoreBox : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyScoreBox>& t);

    // Takes the box colour from the background and sets the state; run once
    // when the box's screen is set up.
    void Init(RummyScoreBoxState initState);
    void SetScoreBoxState(RummyScoreBoxState state);
    void SetCurrentRoundScoreText(const std::string& text);
    void SetTotalScoreText(const std::string& text);
    void SetLeaguesPointsText(const std::string& text);
    void SetAvatarOutlineEnabled(bool enabled);
    // Shows the picture in the avatar image; none leaves the image as it is.
    void SetAvatarPicture(const std::shared_ptr<Engine::Texture>& picture);
    void SetGleamActive(bool active);
    // Shows the leagues points and plays their clip; answers the clip's length
    // in seconds (0 without a clip).
    float PlayLeaguesPointsAnimation();
    // A playing leagues points clip jumps to its end and stops; the leagues
    // points show in place of the total.
    void SetLeaguesPointsAnimationEnd();
    // Shows the bonus icon with the sprite; an empty sprite hides it.
    void SetScoreBonusAchievedIcon(const std::optional<Engine::Sprite>& sprite);
    RummyScoreBoxState currentState() const { return currentState_; }

    // A there-and-back scale tween of the transform to (scale, scale, 1),
    // each leg `duration`, that leaves the scale at 1 when it ends.
    static KVT::UI::KVTTweenerPtr GetPulseElementTween(Engine::Object& transform, float scale,
                                                       float duration, float delay,
                                                       KVT::UI::KVTTweenerBase::TweenEasing easing);

    Engine::Handle<Engine::UI::Image> backgroundImage;
    Engine::Handle<Engine::UI::Label> currentRoundScoreText;
    Engine::Handle<Engine::UI::Label> totalScoreText;
    Engine::Handle<Engine::UI::Label> aboveBoxHeaderText;
    Engine::Handle<Engine::UI::Label> countEffectText;
    Engine::Handle<Engine::UI::CanvasGroup> avatarsCanvasGroup;
    Engine::Handle<Engine::UI::Image> avatar;
    Engine::Handle<KVT::UI::KVTOutlineEffectCore> avatarOutlineComponent;
    Engine::Handle<Engine::UI::Image> scoreBonusAchievedIcon;
    Engine::Handle<Engine::UI::Image> gleamEffectImage;
    Engine::Handle<Engine::Object> leaguesPointsContainer;
    Engine::Handle<Engine::UI::Image> leaguesPointsBadge;
    Engine::Handle<Engine::UI::Label> leaguesPointsLabel;
    // Plays its default clip for the leagues points.
    Engine::Handle<Engine::Anim::ClipAnimationComponent> leaguesPointsAnimation;
    float smallScoreMaxFontSize = 100.0f;
    float largeScoreMaxFontSize = 150.0f;
    Engine::Color boxColor{1, 1, 1, 1};

protected:
    void OnStart() override;

private:
    RummyScoreBoxState currentState_ = RummyScoreBoxState::Unset;
};

}  // namespace Rummy::Results
