#include "player/emotes/TBXPlayerBubble.h"

#include "foundations/logging/KVTLogger.h"

namespace TBX::Emotes {

bool TBXPlayerBubble::TryPlayEmote(const Ptr& request) {
    if (request == nullptr) {
        KVT::Common::KVTLogger::LogError("Emote Request provided was null!");
        return false;
    }
    if (request->emoteId == 0 || showing != nullptr) return false;
    if (pending != nullptr && pending->priority >= request->priority) return false;
    pending = request;
    pendingWaitedAFrame = false;
    request->RunQueuedCallbacks();
    return true;
}

void TBXPlayerBubble::DoUpdate(float deltaRealTime) {
    if (showing != nullptr) {
        shownFor += deltaRealTime;
        if (!showing->persistent && shownFor >= inAnimLength + showing->duration + outAnimLength)
            Finish();
    }
    // A queued request shows one frame after it was accepted.
    if (pending != nullptr) {
        if (pendingWaitedAFrame) {
            PlayQueuedEmote();
        } else {
            pendingWaitedAFrame = true;
        }
    }
}

void TBXPlayerBubble::PlayQueuedEmote() {
    CancelCurrentEmote(false);
    Ptr request = std::move(pending);
    pending = nullptr;
    if (request == nullptr) return;
    // Nothing to show (no text, or no picture for the emote): the request is
    // over, so that the bubble takes the next one.
    bool canShow = false;
    if (request->IsTextBanterEmote()) {
        text = textLookup ? textLookup(*request) : request->formattedEmoteText;
        emoteId = 0;
        canShow = !text.empty();
    } else {
        text.clear();
        emoteId = request->emoteId;
        canShow = hasEmoteImage && (!spriteLookup || spriteLookup(request->emoteId));
    }
    if (!canShow) {
        text.clear();
        emoteId = 0;
        request->RunFinishedCallbacks();
        return;
    }
    showing = request;
    shownFor = 0.0f;
    shouldBeShowing = true;
    request->RunStartedCallbacks();
    // A persistent emote stays up, but its sequence is over at once.
    if (request->persistent) request->RunFinishedCallbacks();
}

void TBXPlayerBubble::Finish() {
    Ptr done = std::move(showing);
    showing = nullptr;
    shouldBeShowing = false;
    text.clear();
    emoteId = 0;
    if (done && !done->persistent) done->RunFinishedCallbacks();
}

void TBXPlayerBubble::CancelCurrentEmote(bool isUndoCancel) {
    lastCancelByUndo = isUndoCancel;
    if (showing == nullptr) {
        shouldBeShowing = false;
        return;
    }
    Finish();
}

}  // namespace TBX::Emotes
