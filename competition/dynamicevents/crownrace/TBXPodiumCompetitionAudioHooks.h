#pragma once
// The crown race's sounds, each the resource path of a sound hook (empty:
// none, skipped rather than played).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TBX::DynamicEvent {

struct TBXPodiumCompetitionAudioHooks {
    std::string eventStartingPopupShow;
    std::string letsGoButtonPressed;
    std::string openHistoryPressed;
    std::string statsBackButtonPressed;
    std::string resultsPopupShowPlayerGotFirst;
    std::string resultsPopupShowPlayerGotSecond;
    std::string resultsPopupShowPlayerGotThird;
    std::string resultsPopupShowPlayerDidntPlace;
    std::string resultsPopupClosePlayerPlaced;
    std::string resultsPopupClosePlayerDidntPlace;
    std::vector<std::string> screenHopStart;
    std::vector<std::string> screenHopLand;
    std::string screenScoresLoop;
    std::string screenScoresCap;
    std::string footerCrownsStart;
    std::string footerCrownsLoop;
    std::string footerCrownsCap;
    std::string footerHopAdvance;
    std::string endAnimationStart;
    std::vector<std::string> endCrownLandingByPlacement;
    std::vector<std::string> endAdditionalYouCrownLandingByPlacement;
    std::string endAlternateNextButton;
    std::string endAlternateCloseButton;

    const std::string& GetResultsPopupShowAudioForRank(std::int32_t rank) const {
        switch (rank) {
            case 1:
                return resultsPopupShowPlayerGotFirst;
            case 2:
                return resultsPopupShowPlayerGotSecond;
            case 3:
                return resultsPopupShowPlayerGotThird;
            default:
                return resultsPopupShowPlayerDidntPlace;
        }
    }
    const std::string& GetResultsPopupCloseAudioForRank(std::int32_t rank) const {
        return rank >= 1 && rank <= 3 ? resultsPopupClosePlayerPlaced
                                      : resultsPopupClosePlayerDidntPlace;
    }
    // Plays the hook at the path; an empty path plays nothing.
    static void Play(const std::string& hook);
    // Plays the list's hooks in a shuffled order, a new order once each has
    // played; an empty list plays nothing.
    static void PlayNextRandom(const std::vector<std::string>& hooks);

    // Stops a looping sound.
    using LoopStop = std::function<void()>;
    // Starts the hook looping and answers how to stop it; set by the game
    // whose audio manager loops hooks. Unset, the hook plays once.
    static inline std::function<LoopStop(const std::string&)> loopPlayer;
    // The stop of the started loop; none for an empty hook.
    static std::optional<LoopStop> StartLoop(const std::string& hook);
};

}  // namespace TBX::DynamicEvent
