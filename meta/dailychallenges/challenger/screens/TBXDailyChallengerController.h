#pragma once
// The daily challenger's variant of the daily challenges calendar: the
// selected day shows its opponent as a silhouette, a revealed portrait or a
// defeated portrait instead of the play options, and a close button.
//
// Element data fields: those of KVTDailyChallengesElements,
// "calendarDateCompletionStateText", "dailyOpponentDiffiultyTagText",
// "challengerAvatarStateText" (Label ids), "dailyOpponentContainer",
// "dailyOpponentDiffiultyTagContainer", "challengerConcussionStarContainer"
// (object ids), "dailyOpponentDiffiultyTagImage", "challengerAvatarImage"
// (Image ids), "closeButton" (Button id).
#include <functional>
#include <string_view>

#include "meta/dailychallenges/screens/KVTDailyChallengesController.h"

namespace TBX::DailyChallenges {

// The portrait's brightness parameter, clamped to [0, 1].
void SetChallengerBrightness(Engine::UI::Image* image, std::string_view parameter, float value);

class TBXDailyChallengerElements : public KVT::DailyChallenges::KVTDailyChallengesElements {
public:
    enum class OpponentChallengerState {
        Invalid = -1,
        NotRevealed = 0,
        Revealed = 1,
        Defeated = 2
    };
    static constexpr std::string_view CHALLENGER_SHADER_BRIGHTNESS_NAME = "_HsvBright";

    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerElements>& t);
    void UpdateChallengeDetails(DateTime date) override;
    void ApplyState(OpponentChallengerState state, const std::string& participantName);
    OpponentChallengerState state() const { return state_; }

    Engine::Handle<Engine::UI::Label> calendarDateCompletionStateText;
    Engine::Handle<Engine::Object> dailyOpponentContainer;
    Engine::Handle<Engine::Object> dailyOpponentDiffiultyTagContainer;
    Engine::Handle<Engine::UI::Image> dailyOpponentDiffiultyTagImage;
    Engine::Handle<Engine::UI::Label> dailyOpponentDiffiultyTagText;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::Object> challengerConcussionStarContainer;
    Engine::Handle<Engine::UI::Image> challengerAvatarImage;
    Engine::Handle<Engine::UI::Label> challengerAvatarStateText;

private:
    OpponentChallengerState state_ = OpponentChallengerState::Invalid;
};

class TBXDailyChallengerController : public KVT::DailyChallenges::KVTDailyChallengesController {
public:
    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerController>& t);
    void SetOnCloseButtonCallback(std::function<void()> action);
    void OnCloseButtonPressed();
    void SetDifficultyTagVisibility(bool visible);

    std::function<void()> delOnCloseButtonPressed;
};

}  // namespace TBX::DailyChallenges
