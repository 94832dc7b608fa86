#pragma once
// The scoring presentation on the scoring view: the view is made from its
// template under the UI root when a presentation begins and destroyed at its
// end; the losers' places, the winner's score, the entrances, the flights of
// the points and the bonus play on it. The table's own part (its hands and
// piles) is the play screen's: a stage for the table may wrap this one.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/results/RummyResultsSound.h"
#include "game/results/RummyScoringStage.h"

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace Rummy::Table {
class RummyHUDManager;
class RummyHUDExpandableContainer;
class RummyPlayfieldPositionerBase;
}  // namespace Rummy::Table

namespace Rummy::Results {

class RummyScoringViewController;
class RummyScoringViewElement;

class RummyScoringViewStage : public RummyScoringStage {
public:
    RummyScoringViewStage(KVT::UI::KVTUIManagerBaseCore& ui, Engine::World& world,
                          std::string templatePath = "results/RummyScoringView");
    ~RummyScoringViewStage() override;

    // The view's displayed layout, and the view itself; none between
    // presentations.
    RummyScoringViewElement* view() const;
    RummyScoringViewController* controller() const;

    int LoserPlaceCount() const override;
    // The scoring flow's sounds through the sound player.
    void PlaySound(std::string_view hook, int index) override;
    void ShowWinner(int seat, bool humanWon, const std::string& scoreText) override;
    void FadeOutTableHand(int place, int seat, Sequence& sequence, float duration,
                          float delay) override;
    bool TryGetLoserHandPlace(int place, LoserHandPlace& out) override;
    void PositionLoser(int place, int seat, float scale, const std::string& pointsText) override;
    void SetEntranceVisible(bool rummy, bool visible) override;
    void EnterView(bool humanWon) override;
    void PlayScoreIncrease() override;
    void SetWinnerScoreText(const std::string& text) override;
    void FlyToWinner(int place, Sequence& sequence, float duration, float delay,
                     Easing easing) override;
    void SetBonusVisible(bool visible) override;
    void ExitView(Sequence& sequence, float fadeDuration, float fadeDelay) override;
    void CleanUp(bool cancelled) override;
    // The avatar's point in the bubble's parent plus the fixed offset of the
    // winner or of a loser; false without the view, the avatar, the parent
    // or the offset.
    bool TryGetBubbleTarget(bool isWinner, int place, Engine::Vector2& anchoredPosition) override;
    // An avatar's world position as a point in the bubble's parent, through
    // the UI camera; false when the point cannot be found.
    bool TryConvertAvatarWorldToBubbleLocal(const Engine::Object& avatar,
                                            Engine::Vector2& localPoint) const;
    // The winner's avatar container in use; none before the winner shows.
    Engine::Object* chosenWinnerAvatar() const { return chosenWinnerAvatar_.Get(); }

    // How far from the winner's or a loser's avatar the scoring bubble
    // sits, in the bubble parent's units: the table layout's offsets (in
    // card heights, read for the screen's aspect ratio) through the HUD's
    // scale; none without the positioner or the HUD.
    std::optional<Engine::Vector2> ScoringBubbleFixedOffset(bool isWinner) const;

    // The rect the emote system's scoring bubble stands in (the scoring
    // bubble's parent), asked each time a bubble is placed since the bubbles
    // come and go with the table; none while there is no scoring bubble.
    // Set by the play screen.
    std::function<Engine::UI::RectTransform*()> scoringBubbleParent;
    // Called with the view's root once the view is made, so that the
    // scoring bubble stands on it (over the view) while it plays, and with
    // none at the clean-up before the view goes, so that the bubble hides and
    // goes back. Set by the play screen.
    std::function<void(Engine::Object* view)> holdScoringBubble;
    // The table's positioner in use (its layout gives the scoring bubble's
    // offsets); set by the play screen.
    std::function<const Table::RummyPlayfieldPositionerBase*()> positioner;
    // The table's HUD: a winner or loser avatar of the view that is a seat
    // container is set up with the HUD's configurations (avatar and score
    // for the winner, avatar only for a loser) and shows the seat's picture;
    // a plain picture takes the seat's picture from the HUD.
    Table::RummyHUDManager* hud = nullptr;
    // The seat's avatar picture (the avatar manager's choice for the seat);
    // without it, or when it gives none, the picture the seat's HUD shows.
    std::function<std::shared_ptr<Engine::Texture>(int seat)> avatarForPlayer;
    // Plays the scoring flow's hooks: the game's audio manager unless
    // replaced.
    RummyResultsSounds::Player playSound = RummyResultsSounds::AudioManagerPlayer();

private:
    RummyScoringViewElement* View();
    // The avatar object as a seat container set up by the HUD, showing the
    // seat's picture; none when either is missing.
    Table::RummyHUDExpandableContainer* SetUpSeatContainer(Engine::Object& avatar, int seat,
                                                           bool withScore);
    // What the seat's avatar shows; none when nothing knows a picture.
    std::optional<Engine::Sprite> SeatAvatar(int seat) const;

    KVT::UI::KVTUIManagerBaseCore& ui_;
    Engine::World& world_;
    std::string templatePath_;
    Engine::Handle<RummyScoringViewController> view_;
    Engine::Handle<Engine::Object> chosenWinnerAvatar_;
    // The winner's score label of its seat container, when it has one.
    Engine::Handle<Engine::UI::Label> winnerScoreView_;
    bool humanWon_ = false;
};

}  // namespace Rummy::Results
