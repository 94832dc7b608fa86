/*
 * Fills the puzzle block of a results screen and then switches it on. Configure sets the picture,
 * the piece badge, the button action and the state of both subheaders, while the setters change
 * the badge and texts one at a time. Two flags carry state between calls: one records whether a
 * custom subheader was given, the other which way the flashing was last set. A widget handle that
 * yields nothing is skipped rather than treated as an error.
 */
#include "events/jigsaw/KVTJigsawResultsDisplay.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawResultsDisplay::DescribeFields(Engine::FieldTable<KVTJigsawResultsDisplay>& t) {
    using D = KVTJigsawResultsDisplay;
    t.Field("puzzlePieceImage", &D::puzzlePieceImage)
        .Field("pieceBackground", &D::pieceBackground)
        .Field("subHeaderLabel", &D::subHeaderLabel)
        .Field("dailyChallengeSubHeaderLabel", &D::dailyChallengeSubHeaderLabel)
        .Field("buildJigsawButtons", &D::buildJigsawButtons)
        .Field("buildJigsawFlasher", &D::buildJigsawFlasher)
        .Field("nextLevelButtonFlasher", &D::nextLevelButtonFlasher);
}

void KVTJigsawResultsDisplay::Configure(const std::shared_ptr<Engine::Texture>& pieceImage,
                                        std::function<void()> action, int pieceCount,
                                        bool isDailyChallenge) {
    if (pieceImage)
        if (auto* image = puzzlePieceImage.Get()) image->SetTexture(pieceImage);
    SetPieceCount(pieceCount);
    // Configure is given no subheader text, so the flag left by SetSubheaderText decides: the text
    // may be set before or after this call, and until some is set the label stays hidden.
    if (auto* label = subHeaderLabel.Get()) label->GetObject().SetActive(customHeaderTextSet);
    for (auto& b : buildJigsawButtons)
        if (auto* button = b.Get())
            button->onClick.AddListener([action] {
                // The action may be empty, and calling an empty std::function throws, hence the
                // test at click time.
                if (action) action();
            });
    SetDailyChallengeSubheaderActiveState(isDailyChallenge);
    GetObject().SetActive(true);
}

void KVTJigsawResultsDisplay::SetPieceCount(int count) {
    auto* background = pieceBackground.Get();
    if (!background) return;
    // A count below 1 takes the badge off and clears the handle, so the next positive count
    // attaches a new one: 3, 0, 2 removes it at 0 and attaches again at 2.
    if (count < 1) {
        UI::KVTBadge::Remove(&background->GetObject());
        pieceCountBadge = nullptr;
        return;
    }
    if (!pieceCountBadge.Get())
        pieceCountBadge = UI::KVTBadge::Attach(&background->GetObject(), true);
    if (auto* badge = pieceCountBadge.Get()) badge->SetContent(std::to_string(count));
}

void KVTJigsawResultsDisplay::SetSubheaderText(const std::string& text) {
    customHeaderTextSet = !text.empty();
    if (auto* label = subHeaderLabel.Get()) {
        label->GetObject().SetActive(customHeaderTextSet);
        label->SetText(text);
    }
}

void KVTJigsawResultsDisplay::SetDailyChallengeSubheaderText(const std::string& text) {
    if (auto* label = dailyChallengeSubHeaderLabel.Get()) label->SetText(text);
}

void KVTJigsawResultsDisplay::SetDailyChallengeSubheaderActiveState(bool active) {
    if (auto* label = dailyChallengeSubHeaderLabel.Get()) label->GetObject().SetActive(active);
}

// A flash that was switched on still reads as false while the flasher's object or one of its
// parents is inactive.
bool KVTJigsawResultsDisplay::IsButtonFlashing() const {
    const auto* flasher = buildJigsawFlasher.Get();
    return flasher && flasher->GetObject().IsActiveInHierarchy() && isButtonFlashing;
}

void KVTJigsawResultsDisplay::SetButtonFlashing(bool on) {
    auto* flasher = buildJigsawFlasher.Get();
    // Without the build flasher nothing changes, the next-level flasher and the flag included.
    if (!flasher) return;
    // Both flash for as long as they are on (a run-time limit of 0 would end
    // them after one cycle).
    constexpr float unlimited = KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT;
    flasher->SetFlashing(on, FLASH_FULL_INTENSITY, FLASH_CYCLE, FLASH_FULL_INTENSITY_TIME, true,
                         unlimited);
    isButtonFlashing = on;
    // The next-level button gets the opposite state, so switching the build button's flashing off
    // starts this one.
    if (auto* next = nextLevelButtonFlasher.Get())
        next->SetFlashing(!on, FLASH_FULL_INTENSITY, FLASH_CYCLE, FLASH_FULL_INTENSITY_TIME, true,
                          unlimited);
}

}  // namespace KVT::Events::Jigsaw
