#pragma once
// One seat's speech bubble: it takes one pending request at a time (a higher
// priority replaces it), shows it one frame later for its in-animation, its
// duration and its out-animation, and runs the request's callbacks as it is
// queued, starts and finishes. A persistent emote stays up until it is
// cleared; a graceful dismissal plays the out-animation before the bubble
// hides. The view that draws it reads its state.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "player/emotes/TBXEmoteRequest.h"

namespace TBX::Emotes {

class TBXPlayerBubble {
public:
    using Ptr = TBXEmoteRequest::Ptr;
    TBXPlayerBubble() = default;
    virtual ~TBXPlayerBubble() = default;
    TBXPlayerBubble(const TBXPlayerBubble&) = default;
    TBXPlayerBubble& operator=(const TBXPlayerBubble&) = default;
    TBXPlayerBubble(TBXPlayerBubble&&) = default;
    TBXPlayerBubble& operator=(TBXPlayerBubble&&) = default;
    // Whether the picture of an image emote exists.
    using SpriteLookup = std::function<bool(std::int32_t emoteId)>;
    // The text of a line; empty when there is none.
    using TextLookup = std::function<std::string(const TBXEmoteRequest&)>;

    void SetLookups(SpriteLookup sprites, TextLookup texts) {
        spriteLookup = std::move(sprites);
        textLookup = std::move(texts);
    }
    // False when the request was dropped (none, emote 0, busy, or a pending
    // request of at least its priority).
    bool TryPlayEmote(const Ptr& request);
    // Advances the pending request and the showing one by the real time step.
    void DoUpdate(float deltaRealTime);
    // Stops what shows (its finished callbacks run); the pending one stays.
    // A persistent emote is cleared at once instead.
    void CancelCurrentEmote(bool isUndoCancel);
    void Hide();
    // Takes a persistent emote down, after its out-animation when animate;
    // cancelEmoteImmediately also drops the pending request.
    void ClearPersistentEmote(bool animate, bool cancelEmoteImmediately);
    // Ends what shows with its out-animation (at once without one).
    void DismissCurrentEmoteGracefully();
    // A plain text that stays (also through screen changes) until the bubble
    // is hidden or takes an emote. The longest line: the override when 1 or
    // more, else the banter limit for a banter text, else no limit.
    void ShowText(const std::string& shown, bool isBanter, std::int32_t maxCharsPerLineOverride,
                  float overrideWidthPercentage, bool isAnimated);
    const std::string& GetEmoteText() const { return text; }

    bool IsVisible() const { return shouldBeShowing; }
    bool IsAnimationPlaying() const { return showing != nullptr; }
    bool IsShowingPersistentEmote() const {
        return showing != nullptr && isPersistent && !isClearingPersistentEmote;
    }
    bool IsPreventingHideOnScreenResize() const { return preventHidingOnScreenResizes; }
    // The out-animation of a dismissal or a clearing plays; how far it is.
    bool IsOutClipPlaying() const { return outDelayRemaining >= 0.0f; }
    float OutClipProgress() const;
    bool HasPendingRequest() const { return pending != nullptr; }
    const Ptr& showingRequest() const { return showing; }
    float GetInAndOutAnimationTime() const { return inAnimLength + outAnimLength; }
    // What shows: the line's text, or the image emote's id (0 for a line).
    const std::string& shownText() const { return text; }
    std::int32_t shownEmoteId() const { return emoteId; }
    bool wasLastCancelledByUndo() const { return lastCancelByUndo; }

    // Keep the content when the screen layout changes (plain texts).
    bool preventHidingOnScreenResizes = false;
    // The plain text's line length and width share (0: the bubble's own).
    std::int32_t maxCharsPerLine = INT32_MAX;
    float textWidthPercentage = 0.0f;
    // The wrapping width of the shown text: on only for a text longer than
    // maxChars characters; a share above 0 scales the bubble's own width.
    void UpdateMultiLineTextSettings(const std::string& shown, std::int32_t maxChars,
                                     float widthPercentage);
    bool IsMultiLineEnabled() const { return multiLineEnabled; }
    // The factor on the bubble's own text width (1: its own).
    float MultiLineWidthFactor() const { return multiLineWidthFactor; }
    // The banter lines' longest line (none: no banter).
    std::int32_t banterMaxCharsPerLine = 0;
    float inAnimLength = 0.25f;
    float outAnimLength = 0.25f;
    // The in-animation of score-box emotes, when the bubble has one (none:
    // they come in like any other).
    std::optional<float> scoreBoxEmoteAnimationLength;
    // Whether the showing request comes in by the score-box in-animation,
    // and the length of the in-animation it comes in by.
    bool IsShowingScoreBoxInClip() const {
        return showing && showing->isScoreBoxEmote && scoreBoxEmoteAnimationLength.has_value();
    }
    float ShowingInClipLength() const {
        return IsShowingScoreBoxInClip() ? *scoreBoxEmoteAnimationLength : inAnimLength;
    }
    // A bubble drawn without an emote image cannot show image emotes.
    bool hasEmoteImage = true;
    // Plays an emote's own sound as it starts showing (when the request
    // asks for it); none: silent.
    std::function<void(std::int32_t emoteId)> playDefaultSound;

protected:
    // Show the pending request: the first for a request of the card-game
    // layer's own class, the second for a game's own request class (which
    // shows the same way unless a game's bubble says otherwise).
    virtual void PlayQueuedEmote();
    virtual void PlayQueuedGameSpecificEmote() { PlayQueuedEmote(); }

private:
    enum class AfterOut { None, ClearPersistent, EndDismissal };
    void Finish();
    // The out-animation plus what is left of the in-animation.
    void StartOutClip(AfterOut then);
    void EndClearingPersistentEmote();

    SpriteLookup spriteLookup;
    TextLookup textLookup;
    Ptr pending;
    bool pendingWaitedAFrame = false;
    Ptr showing;
    float shownFor = 0.0f;
    bool shouldBeShowing = false;
    bool isPersistent = false;
    bool isClearingPersistentEmote = false;
    float outDelayRemaining = -1.0f;
    float outDelayTotal = 0.0f;
    AfterOut afterOut = AfterOut::None;
    std::string text;
    std::int32_t emoteId = 0;
    bool lastCancelByUndo = false;
    bool multiLineEnabled = false;
    float multiLineWidthFactor = 1.0f;
};

}  // namespace TBX::Emotes
