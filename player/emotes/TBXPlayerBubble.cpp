/*
 * Runs one player's bubble: it takes emote requests, shows one at a time and ends it by time,
 * cancel or dismissal. An accepted request waits in `pending`, moves to `showing` in a later
 * DoUpdate, and leaves through Finish, a dismissal or the clearing of a persistent emote. DoUpdate
 * must be called every frame, since it advances both the shown time and the out-animation's
 * countdown. A negative `outDelayRemaining` means that no countdown runs, and `afterOut` says what
 * to do when one ends. Plain text from ShowText uses the same content fields but has no request
 * behind it.
 */
#include "player/emotes/TBXPlayerBubble.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "foundations/logging/KVTLogger.h"

namespace TBX::Emotes {

bool TBXPlayerBubble::TryPlayEmote(const Ptr& request) {
    if (request == nullptr) {
        KVT::Common::KVTLogger::LogError("Emote Request provided was null!");
        return false;
    }
    if (request->emoteId == 0 || showing != nullptr) return false;
    // Only a strictly higher priority replaces the waiting request: with priority 2 waiting,
    // another 2 is refused, while a 3 takes its place and starts the one-frame wait again.
    if (pending != nullptr && pending->priority >= request->priority) return false;
    pending = request;
    pendingWaitedAFrame = false;
    request->RunQueuedCallbacks();
    return true;
}

void TBXPlayerBubble::DoUpdate(float deltaRealTime) {
    if (outDelayRemaining >= 0.0f) {
        outDelayRemaining -= deltaRealTime;
        if (outDelayRemaining <= 0.0f) {
            outDelayRemaining = -1.0f;
            // The follow-up is taken out before it runs, because the cancel it may lead to resets
            // `afterOut` itself.
            const AfterOut then = std::exchange(afterOut, AfterOut::None);
            if (then == AfterOut::ClearPersistent && isClearingPersistentEmote) {
                EndClearingPersistentEmote();
            } else if (then == AfterOut::EndDismissal) {
                // The finished callbacks already ran when the dismissal began, so only the content
                // that stayed drawn is removed here.
                shouldBeShowing = false;
                preventHidingOnScreenResizes = false;
                text.clear();
                emoteId = 0;
            }
        }
    }
    // The shown time stands still during a countdown, so an emote being cleared cannot also run
    // out by its duration.
    if (showing != nullptr && outDelayRemaining < 0.0f) {
        shownFor += deltaRealTime;
        // With an in-animation of 0.3 s, a duration of 2 s and an out-animation of 0.2 s, the
        // emote finishes once 2.5 s have passed.
        if (!showing->persistent &&
            shownFor >= ShowingInClipLength() + showing->duration + outAnimLength)
            Finish();
    }
    // A queued request shows one frame after it was accepted.
    if (pending != nullptr) {
        if (pendingWaitedAFrame) {
            // The comparison is for the exact type, so a request of a derived class takes the
            // game-specific path.
            if (typeid(*pending) == typeid(TBXEmoteRequest)) {
                PlayQueuedEmote();
            } else {
                PlayQueuedGameSpecificEmote();
            }
        } else {
            pendingWaitedAFrame = true;
        }
    }
}

void TBXPlayerBubble::PlayQueuedEmote() {
    CancelCurrentEmote(false);
    Ptr request = std::move(pending);
    pending = nullptr;
    // The cancel above may have cleared a persistent emote, which also finishes and drops the
    // waiting request, leaving nothing to play.
    if (request == nullptr) return;
    // Nothing to show (no text, or no picture for the emote): the request is
    // over, so that the bubble takes the next one.
    bool canShow = false;
    if (request->IsTextBanterEmote()) {
        text = textLookup ? textLookup(*request) : request->formattedEmoteText;
        emoteId = 0;
        canShow = !text.empty();
        // Banter lines wrap at the banter length, at the bubble's own width.
        if (banterMaxCharsPerLine > 0)
            UpdateMultiLineTextSettings(text, banterMaxCharsPerLine, 0.0f);
    } else {
        text.clear();
        emoteId = request->emoteId;
        // Without a sprite lookup, having an image is enough; with one, it must also find a
        // picture for this emote.
        canShow = hasEmoteImage && (!spriteLookup || spriteLookup(request->emoteId));
    }
    if (!canShow) {
        text.clear();
        emoteId = 0;
        request->RunFinishedCallbacks();
        return;
    }
    // The state is complete before the sound and callbacks run, so a started callback sees the
    // bubble as showing, and a request it makes to this bubble is refused.
    showing = request;
    shownFor = 0.0f;
    shouldBeShowing = true;
    isPersistent = request->persistent;
    if (request->playDefaultSound && playDefaultSound) playDefaultSound(request->emoteId);
    request->RunStartedCallbacks();
    // A persistent emote stays up, but its sequence is over at once.
    if (request->persistent) request->RunFinishedCallbacks();
}

void TBXPlayerBubble::Finish() {
    // `showing` is emptied before the callbacks run, because TryPlayEmote refuses requests while
    // it is set; a finished callback can thus queue the next emote.
    Ptr done = std::move(showing);
    showing = nullptr;
    shouldBeShowing = false;
    isPersistent = false;
    text.clear();
    emoteId = 0;
    // A persistent emote's finished callbacks ran as it started.
    if (done && !done->persistent) done->RunFinishedCallbacks();
}

void TBXPlayerBubble::CancelCurrentEmote(bool isUndoCancel) {
    if (IsShowingPersistentEmote()) {
        ClearPersistentEmote(false, false);
        return;
    }
    lastCancelByUndo = isUndoCancel;
    isClearingPersistentEmote = false;
    preventHidingOnScreenResizes = false;
    // Stops a running countdown together with its follow-up, which would otherwise wipe the
    // content of whatever shows next.
    outDelayRemaining = -1.0f;
    afterOut = AfterOut::None;
    if (showing == nullptr) {
        shouldBeShowing = false;
        text.clear();
        emoteId = 0;
        return;
    }
    Finish();
}

// With no persistent emote showing, a waiting request survives this and plays on a later update.
void TBXPlayerBubble::Hide() {
    CancelCurrentEmote(false);
    preventHidingOnScreenResizes = false;
    shouldBeShowing = false;
}

// Covers the whole countdown, including any rest of the in-animation: with a total of 0.5 s and
// 0.2 s left it gives 0.6. It is 0 when nothing counts down.
float TBXPlayerBubble::OutClipProgress() const {
    if (outDelayRemaining < 0.0f || outDelayTotal <= 0.0f) return 0.0f;
    return 1.0f - outDelayRemaining / outDelayTotal;
}

void TBXPlayerBubble::StartOutClip(AfterOut then) {
    // An emote cleared while still growing in gets the rest of its in-animation first: 0.1 s into
    // a 0.3 s in-animation, with an out-animation of 0.2 s, the total is 0.4 s.
    const float restOfInClip = showing ? std::max(0.0f, ShowingInClipLength() - shownFor) : 0.0f;
    outDelayTotal = outAnimLength + restOfInClip;
    outDelayRemaining = outDelayTotal;
    afterOut = then;
}

void TBXPlayerBubble::ClearPersistentEmote(bool animate, bool cancelEmoteImmediately) {
    // Drops the waiting request even when no persistent emote shows, so this step must come before
    // the early return.
    if (cancelEmoteImmediately) {
        pending = nullptr;
        pendingWaitedAFrame = false;
        isClearingPersistentEmote = false;
    }
    if (!IsShowingPersistentEmote()) return;
    isClearingPersistentEmote = true;
    if (animate && outAnimLength > 0.0f) {
        StartOutClip(AfterOut::ClearPersistent);
        return;
    }
    EndClearingPersistentEmote();
}

void TBXPlayerBubble::EndClearingPersistentEmote() {
    CancelCurrentEmote(false);
    // The waiting request ends with the persistent emote: its finished callbacks run although it
    // never showed.
    if (Ptr waiting = std::move(pending)) waiting->RunFinishedCallbacks();
    pending = nullptr;
    isClearingPersistentEmote = false;
}

void TBXPlayerBubble::ShowText(const std::string& shown, bool isBanter,
                               std::int32_t maxCharsPerLineOverride, float overrideWidthPercentage,
                               bool isAnimated) {
    text = shown;
    emoteId = 0;
    preventHidingOnScreenResizes = true;
    // An explicit line length wins over the banter length; with neither, the limit is so large
    // that the text stays on one line.
    if (maxCharsPerLineOverride >= 1) {
        maxCharsPerLine = maxCharsPerLineOverride;
        textWidthPercentage = overrideWidthPercentage;
    } else if (isBanter && banterMaxCharsPerLine > 0) {
        maxCharsPerLine = banterMaxCharsPerLine;
        textWidthPercentage = overrideWidthPercentage;
    } else {
        maxCharsPerLine = INT32_MAX;
        textWidthPercentage = 0.0f;
    }
    UpdateMultiLineTextSettings(text, maxCharsPerLine, textWidthPercentage);
    // Shown at once, or growing in over the in-animation; no sequence ends it.
    shownFor = isAnimated ? 0.0f : inAnimLength;
    shouldBeShowing = true;
}

void TBXPlayerBubble::UpdateMultiLineTextSettings(const std::string& shown, std::int32_t maxChars,
                                                  float widthPercentage) {
    multiLineWidthFactor = 1.0f;
    // Length is counted in bytes: with a limit of 24, a text of 24 stays on one line and one of 25
    // wraps. The signed cast keeps the comparison with the signed limit from turning unsigned.
    multiLineEnabled = static_cast<std::int64_t>(shown.size()) > maxChars;
    if (widthPercentage > 0.0f) multiLineWidthFactor = widthPercentage;
}

void TBXPlayerBubble::DismissCurrentEmoteGracefully() {
    if (!shouldBeShowing) return;
    if (outAnimLength <= 0.0f) {
        Hide();
        return;
    }
    if (IsShowingPersistentEmote()) {
        ClearPersistentEmote(true, false);
        return;
    }
    // Its out-animation plays already (a dismissal's or clearing's, or the
    // emote's own after its duration): starting it again would pop the bubble
    // back up and end the emote early.
    if (IsOutClipPlaying()) return;
    if (showing && !showing->persistent && shownFor >= ShowingInClipLength() + showing->duration)
        return;
    // The out-animation of what shows now: the emote is over (its finished
    // callbacks run), its content stays drawn until the clip ends.
    const float restOfInClip = showing ? std::max(0.0f, ShowingInClipLength() - shownFor) : 0.0f;
    // The content is copied because a finished callback may change or clear it, and the clip still
    // has to draw what was showing.
    const std::string shownText = text;
    const std::int32_t shownEmote = emoteId;
    if (Ptr done = std::move(showing)) {
        showing = nullptr;
        isPersistent = false;
        done->RunFinishedCallbacks();
    }
    text = shownText;
    emoteId = shownEmote;
    outDelayTotal = outAnimLength + restOfInClip;
    outDelayRemaining = outDelayTotal;
    // `showing` is already empty, so a new request is accepted during the clip, and playing it
    // cuts the clip short.
    afterOut = AfterOut::EndDismissal;
}

}  // namespace TBX::Emotes
