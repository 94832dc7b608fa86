#pragma once
// The player's emote menu as laid out along its path: the pages with their
// page button, the path position of every button, the pool of buttons a page
// takes, the stagger of the text buttons and the clips they play. The view
// places its button objects at the world points of these positions.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/emotes/TBXEmoteConfiguration.h"

namespace TBX::Emotes {

class TBXEmoteMenu {
public:
    struct Button {
        // -1: free; otherwise the path position it stands at (0..1).
        float position = -1.0f;
        bool enabled = false;
        TBXEmoteButtonConfig config;
    };
    // Plays a clip and calls back when it ends; none: the button has no
    // animator, and the clip is over at once.
    using ClipPlayer =
        std::function<void(const std::string& clip, float delay, std::function<void()> onComplete)>;

    // n points from min to max, evenly spaced; one point lies at min. None
    // for n below 1 or max below min.
    static std::vector<float> GetEvenlySpacedInterpolatePoints(int n, float min, float max);

    // maxButtons: the most emote slots of a page (of the fallback pages when
    // the configuration has none); the page button is added.
    void Init(const TBXEmoteConfiguration& configuration);
    // The configured pages (the fallback pages when none are given) with the
    // equipped slots, each with its page button first and its slots from
    // last to first.
    void LoadPages(const std::vector<TBXEmoteButtonPage>& pages,
                   const std::vector<std::vector<TBXEmoteButtonConfig>>& equipped);
    std::vector<float> GetEmoteButtonPositions(const TBXEmoteButtonPage& page) const;
    // False (and nothing shown) when the page does not exist or its buttons
    // and positions differ in number.
    bool DisplayPageImmediate(int pageIndex, bool banterViewable);
    // The delay of text button i of c before it shows.
    float TextButtonDelay(int index, int count) const;
    void PlayAnimationClip(const std::string& clip, float delay, std::function<void()> onComplete);

    const std::vector<TBXEmoteButtonPage>& loadedEmotePages() const { return pages_; }
    const std::vector<Button>& buttons() const { return buttons_; }
    const std::vector<Button>& textButtons() const { return textButtons_; }
    int lastPageShown = 0;
    int maxButtons = 0;
    // The pages shown when the configuration has none (from the screen template).
    std::vector<TBXEmoteButtonPage> backupObsoleteEmotePageConfigs;
    float maxDelayBeforeShowingLastTextEmoteButton = 0.2f;
    ClipPlayer optionalAnimator;

private:
    std::vector<Button*> GetFreeNotVisibleButtons(std::size_t n);

    std::vector<TBXEmoteButtonPage> pages_;
    std::vector<float> emoteButtonLerpPositions;
    std::vector<Button> buttons_;
    std::vector<Button> textButtons_;
};

}  // namespace TBX::Emotes
