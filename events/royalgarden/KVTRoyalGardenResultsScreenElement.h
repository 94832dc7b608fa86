#pragma once
// The royal garden block of the results screen, as its labels' texts and its
// button: the cans in hand (plus the offset the cans-earned screen counts
// in), the time left, and the button that opens the garden.
#include <cstdint>
#include <functional>
#include <string>

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenResultsScreenElement {
public:
    // Set by the game logic's end-of-game flow.
    static void SetAfterGamePromptCheck(bool checked) { checkedAfterGamePrompt = checked; }
    static inline bool checkedAfterGamePrompt = false;

    void Init();
    void OnRoyalGardenButtonClicked();
    static void ShowRoyalGardenScreenFromResults(const std::string& entryPoint);
    void UpdateWateringCanCounterText();
    void SetBadgeNumberOffset(std::int32_t n) {
        wateringCanOffsetAmount = n;
        UpdateWateringCanCounterText();
    }
    void UpdateEventTimeText();

    std::string wateringCanCounterLabel;
    std::string eventTimeRemainingLabel;
    std::string buttonCtaLabel;
    std::int32_t wateringCanOffsetAmount = 0;
    bool canAnimateEarnings = false;
    bool hasAnimatedEarnings = false;
    // The UI manager's dismissal of the results screen.
    std::function<void()> dismissResultsScreen;
};

}  // namespace KVT::Events::RoyalGarden
