/*
 * Turns calls on the HUD interface into plain strings, appended in the order they arrive, so a
 * test can compare a whole sequence at once. The factory at the end hands the object out as the
 * interface type, and the journal vector is the one channel back to the test. Overrides with empty
 * bodies, and the avatar highlight, leave no entry, so their absence from a journal proves
 * nothing.
 */
#include "ui/shell/tests/RecordingHUD.h"

#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"

namespace ShellTest {

namespace {

class RecordingHUD : public Rummy::Controller::RummyIHUDManager {
public:
    // Binds to the caller's vector and does not clear it, so entries already there stay in front.
    explicit RecordingHUD(std::vector<std::string>& journal) : journal_(journal) {}
    void HideAll() override { journal_.push_back("hideAll"); }
    void SetPlayerActive(int, bool) override {}
    bool SetAvatarHighlight(int, bool, bool) override { return false; }
    // The suffix appears for animated changes alone: (true, false) writes "seats shown", (false,
    // true) writes "seats hidden animated".
    void SetVisibilityOfInGameplayHUDs(bool show, bool animate) override {
        journal_.push_back(std::string("seats ") + (show ? "shown" : "hidden") +
                           (animate ? " animated" : ""));
    }
    void SetSortAndUndoPanelsVisible(bool sort, bool undo) override {
        journal_.push_back(std::string("sort ") + (sort ? "on" : "off") + " undo " +
                           (undo ? "on" : "off"));
    }
    void RefreshPlayerScores() override {}
    void UpdateGoOutButtonStatus(bool) override {}
    void StopAllOnlineMatchmakingUI() override { journal_.push_back("online stopped"); }
    void ResetEmoteBubbleIndicatorToNeutral(int seat) override {
        journal_.push_back("indicator rests " + std::to_string(seat));
    }
    bool UseCardActionButtonTemplates(const std::string& path,
                                      const std::string& meldPath) override {
        journal_.push_back("templates " + path + " " + meldPath);
        // Reports success without loading either path, so the caller carries on as if the
        // templates were in place.
        return true;
    }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout&) override {
        journal_.push_back("layout");
    }
    void HideCardActionButton() override { journal_.push_back("buttons hidden"); }
    void PositionCardActionButton() override { journal_.push_back("buttons placed"); }
    void UpdateCardActionButtons() override { journal_.push_back("buttons updated"); }
    // The action is written as its enum number and the cards as a count: variable 2 with three
    // cards ends in "2 for 3". The callback is dropped and never runs.
    Engine::Component* ShowCardActionButton(Rummy::Controller::RummyCardActions action,
                                            int variable,
                                            std::vector<Rummy::Model::RummyCard> cards,
                                            std::function<void()>, bool) override {
        journal_.push_back("button " + std::to_string(static_cast<int>(action)) + " " +
                           std::to_string(variable) + " for " + std::to_string(cards.size()));
        // No button exists here, so a caller has to cope with null.
        return nullptr;
    }

private:
    // Held by reference: the vector must outlive every shared pointer to this HUD.
    std::vector<std::string>& journal_;
};

}  // namespace

std::shared_ptr<Rummy::Controller::RummyIHUDManager> MakeRecordingHUD(
    std::vector<std::string>& journal) {
    return std::make_shared<RecordingHUD>(journal);
}

}  // namespace ShellTest
