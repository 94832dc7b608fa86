#pragma once
// The person played by a driver, for tests and demonstrations: whenever the
// round waits for the person, the hint bot's move is performed as mouse input
// on the cards where they lie on the screen (a tap on the stock or the
// discard pile draws, a drag carries a hand card onto the discard pile, onto
// a meld, or onto an empty meld place for a new meld), the warning before a
// discard is answered with its button that discards, any other message box on
// top is closed with its first button, a one-time explanation with its OK, and
// the results screens' Next button is clicked. A move the mouse cannot express on this table (a
// deck flip, a card placed inside a meld) or one the table did not take within a second is handed
// to the controller directly and counted. A driver set to lose makes the moves of a person who lays
// nothing down: it draws from the stock and discards its highest card, so the game's outcome does
// not hang on the deals.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class World;
struct Vector3;
}  // namespace Engine

namespace Rummy::Model {
class RummyModelInput;
}

namespace Rummy::App {

class RummyPlayTable;
class RummyPlayResults;

class RummyAutoPerson {
public:
    RummyAutoPerson(Engine::World& world, RummyPlayTable& table, RummyPlayResults& results);

    // Feeds this frame's mouse events; call before the touch input reads them.
    void Update();

    // At the level-up view, open the XP bar's titles list once and look at
    // it for a moment before going on.
    void SetLookAtTitles(bool look) { lookAtTitles_ = look; }
    // Takes the rematch the game results offer, and skips the first `skips`
    // videos it shows with their Skip button (found by skipButton).
    void SetTakeRematch(int skips, std::function<bool(float& x, float& y)> skipButton) {
        rematchVideos_ = skips + 1;
        skipsLeft_ = skips;
        adSkipButton_ = std::move(skipButton);
    }
    // Presses the leagues hub's Play once the hub takes clicks, so that one
    // leagues game follows another.
    void SetPlayLeaguesFromHub(bool play) { playLeaguesFromHub_ = play; }
    // Drops the month's special opponent from the next game once, with the
    // hub panel's button and the popup's confirmation.
    void SetOptOutOfSpecialOpponent(bool optOut) { optOutOfSpecialOpponent_ = optOut; }
    // Never lays down: draws from the stock and discards the highest card.
    void SetPlayToLose(bool lose) { playToLose_ = lose; }
    // Answers a message box with its last shown button (a question's Yes).
    void SetConfirmMessageBoxes(bool confirm) { confirmBoxes_ = confirm; }
    int pointerMoves() const { return pointerMoves_; }
    int directMoves() const { return directMoves_; }
    int clicks() const { return clicks_; }
    int boxesClosed() const { return boxesClosed_; }
    int discardWarningsAnswered() const { return discardWarningsAnswered_; }

private:
    struct PointerStep {
        float x = 0, y = 0;
        bool down = false;
    };
    bool Busy() const;
    bool PersonToMove() const;
    std::shared_ptr<Model::RummyModelInput> LosingMove() const;
    void Plan(const Model::RummyModelInput& input);
    void PlanTap(float x, float y);
    void PlanDrag(float fromX, float fromY, float toX, float toY);
    bool ScreenOf(const Engine::Vector3& world, float& x, float& y) const;
    std::string StateKey() const;

    Engine::World& world_;
    RummyPlayTable& table_;
    RummyPlayResults& results_;
    std::vector<PointerStep> steps_;
    std::size_t next_ = 0;
    std::shared_ptr<Model::RummyModelInput> pending_;
    std::string keyBefore_;
    int waitFrames_ = 0;
    int idleFrames_ = 0;
    bool lookAtTitles_ = false, titlesLooked_ = false;
    bool playLeaguesFromHub_ = false;
    bool optOutOfSpecialOpponent_ = false, optedOut_ = false;
    bool playToLose_ = false;
    bool confirmBoxes_ = false;
    // Videos still to be asked for by the Rematch button, and whether an ad
    // showed last frame (a new one is counted when it starts).
    int rematchVideos_ = 0;
    bool adShowing_ = false;
    int skipsLeft_ = 0;
    std::function<bool(float& x, float& y)> adSkipButton_;
    int pointerMoves_ = 0, directMoves_ = 0, clicks_ = 0, boxesClosed_ = 0;
    int discardWarningsAnswered_ = 0;
    std::uint32_t variety_ = 0;
};

}  // namespace Rummy::App
