/*
 * Turns the emote configuration into pages of buttons placed at path positions from 0 to 1. Init
 * sizes the button pools and the shared positions, LoadPages builds the pages, and
 * DisplayPageImmediate then fills the pool from one of them, so it relies on both earlier steps. A
 * negative position marks a pool button as free. Text buttons have a pool of their own, switched
 * on only when banter is viewable.
 */
#include "player/emotes/TBXEmoteMenu.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace TBX::Emotes {

std::vector<float> TBXEmoteMenu::GetEvenlySpacedInterpolatePoints(int n, float min, float max) {
    if (n < 1 || max < min) return {};
    // One point has no spacing: it stands at the start.
    if (n == 1) return {min};
    std::vector<float> points;
    // Dividing by n - 1 makes the points hit both ends: n = 5 from 0 to 1 gives 0, 0.25, 0.5, 0.75
    // and 1. The return for n == 1 above keeps this from dividing by zero.
    for (int i = 0; i < n; ++i)
        points.push_back((max - min) * static_cast<float>(i) / static_cast<float>(n - 1) + min);
    return points;
}

void TBXEmoteMenu::Init(const TBXEmoteConfiguration& configuration) {
    maxButtons = 0;
    const auto& pages =
        configuration.pages.empty() ? backupObsoleteEmotePageConfigs : configuration.pages;
    for (const TBXEmoteButtonPage& page : pages)
        maxButtons = std::max(maxButtons, static_cast<int>(page.buttonConfigs.size()));
    // Every page also carries its page button, so the aligned layouts need
    // one position more than the emote slots.
    buttons_.assign(static_cast<std::size_t>(2 * (maxButtons + 1)), Button{});
    // With 4 slots at most, the pool above gets 10 buttons and the aligned layouts share 5
    // positions.
    emoteButtonLerpPositions = GetEvenlySpacedInterpolatePoints(maxButtons + 1, 0.0f, 1.0f);
    // The first page alone sets the number of text buttons; DisplayPageImmediate drops the text
    // configs of another page beyond that number.
    const std::size_t texts = pages.empty() ? 0 : pages.front().textButtonConfigs.size();
    textButtons_.assign(texts, Button{});
    if (const auto* banter = configuration.GetBanterConfiguration())
        maxDelayBeforeShowingLastTextEmoteButton = banter->maxDelayBeforeShowingLastTextEmoteButton;
}

void TBXEmoteMenu::LoadPages(const std::vector<TBXEmoteButtonPage>& configured,
                             const std::vector<std::vector<TBXEmoteButtonConfig>>& equipped) {
    const auto& pages = configured.empty() ? backupObsoleteEmotePageConfigs : configured;
    pages_.clear();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        TBXEmoteButtonPage page = pages[i].Copy();
        if (i < equipped.size()) {
            // Equipped emotes replace slots by index. Extras beyond the page's slots are ignored,
            // and slots without an equipped emote keep the configured one.
            for (std::size_t j = 0; j < equipped[i].size() && j < page.buttonConfigs.size(); ++j)
                page.buttonConfigs[j] = equipped[i][j];
        }
        const int next = i + 1 == pages.size() ? 0 : static_cast<int>(i + 1);
        // Appending and then reversing turns slots A, B, C into page button, C, B, A. The page
        // button is added after the equipped loop so that no equipped emote can overwrite it. It
        // leads to the next page, and the last page wraps to 0.
        page.buttonConfigs.push_back({0, true, next});
        std::reverse(page.buttonConfigs.begin(), page.buttonConfigs.end());
        pages_.push_back(std::move(page));
    }
}

// The count includes the page button. With shared positions 0, 0.25, 0.5, 0.75 and 1, a page of 3
// takes 0, 0.25, 0.5 when left aligned and 0.5, 0.75, 1 when right aligned. A page with more
// buttons than shared positions, or an unknown spacing, falls back to even spacing, so there is
// still one position per button.
std::vector<float> TBXEmoteMenu::GetEmoteButtonPositions(const TBXEmoteButtonPage& page) const {
    const int n = static_cast<int>(page.buttonConfigs.size());
    const int have = static_cast<int>(emoteButtonLerpPositions.size());
    switch (page.spacingType) {
        case TBXEmoteButtonPageSpacing::EvenlySpaced:
            return GetEvenlySpacedInterpolatePoints(n, 0.0f, 1.0f);
        case TBXEmoteButtonPageSpacing::LeftAligned:
            if (n <= have)
                return {emoteButtonLerpPositions.begin(), emoteButtonLerpPositions.begin() + n};
            break;
        case TBXEmoteButtonPageSpacing::RightAligned:
            if (n <= have)
                return {emoteButtonLerpPositions.end() - n, emoteButtonLerpPositions.end()};
            break;
        default:
            KVT::Common::KVTLogger::LogErrorFormat(
                "Unrecognized emote menu page spacing config: {0}",
                static_cast<int>(page.spacingType));
            break;
    }
    return GetEvenlySpacedInterpolatePoints(n, 0.0f, 1.0f);
}

std::vector<TBXEmoteMenu::Button*> TBXEmoteMenu::GetFreeNotVisibleButtons(std::size_t n) {
    // The pool grows first when a page needs more buttons than are free.
    const auto free = static_cast<std::size_t>(std::count_if(
        buttons_.begin(), buttons_.end(), [](const Button& b) { return b.position < 0.0f; }));
    // Growing comes before any pointer is taken, because resize can move the buttons and leave
    // earlier pointers dangling. The returned pointers hold only until the pool is next resized or
    // assigned.
    if (free < n) buttons_.resize(buttons_.size() + (n - free));
    std::vector<Button*> taken;
    for (Button& b : buttons_) {
        if (taken.size() == n) break;
        if (b.position < 0.0f) {
            // A non-negative position marks the button as taken; the caller then sets the real
            // one.
            b.position = 1.0f;
            b.enabled = false;
            taken.push_back(&b);
        }
    }
    return taken;
}

bool TBXEmoteMenu::DisplayPageImmediate(int pageIndex, bool banterViewable) {
    if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= pages_.size()) return false;
    lastPageShown = pageIndex;
    const TBXEmoteButtonPage& page = pages_[static_cast<std::size_t>(pageIndex)];
    const std::vector<float> positions = GetEmoteButtonPositions(page);
    if (positions.size() != page.buttonConfigs.size()) {
        KVT::Common::KVTLogger::LogErrorFormat(
            "Cannot display page with {0} buttons and {1} button positions.",
            page.buttonConfigs.size(), positions.size());
        return false;
    }
    // The pool is reset only after the checks, so a rejected page leaves the buttons as they were.
    // The reset also frees them all, so the page takes the first ones in pool order.
    for (Button& b : buttons_) b = Button{};
    for (Button& b : textButtons_) b.enabled = false;
    std::vector<Button*> taken = GetFreeNotVisibleButtons(page.buttonConfigs.size());
    for (std::size_t k = 0; k < taken.size(); ++k) {
        taken[k]->enabled = true;
        taken[k]->config = page.buttonConfigs[k];
        taken[k]->position = positions[k];
    }
    if (banterViewable) {
        for (std::size_t i = 0; i < page.textButtonConfigs.size() && i < textButtons_.size(); ++i) {
            textButtons_[i].enabled = true;
            textButtons_[i].config = page.textButtonConfigs[i];
        }
    }
    return true;
}

float TBXEmoteMenu::TextButtonDelay(int index, int count) const {
    // A single text button shows without waiting.
    if (count <= 1) return 0.0f;
    // Index 0 waits longest and the last index not at all: 3 buttons with a maximum of 0.2 get
    // delays of 0.2, 0.1 and 0.
    const float share = static_cast<float>(count - 1 - index) / static_cast<float>(count - 1);
    return maxDelayBeforeShowingLastTextEmoteButton * std::clamp(share, 0.0f, 1.0f);
}

void TBXEmoteMenu::PlayAnimationClip(const std::string& clip, float delay,
                                     std::function<void()> onComplete) {
    if (optionalAnimator) {
        optionalAnimator(clip, delay, std::move(onComplete));
    } else if (onComplete) {
        // Without an animator there is nothing to wait for.
        onComplete();
    }
}

}  // namespace TBX::Emotes
