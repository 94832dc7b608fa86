#pragma once
// The reply tutorial's bubble, which invites the player to answer a bot's
// line: it opens with its in-clip and closes with its out-clip. A bubble
// without an animator opens and closes at once.
#include <functional>

namespace TBX::Emotes {

class TBXReplyBubble {
public:
    // Plays the out-clip and calls back when it ends.
    using OutClip = std::function<void(std::function<void()> onComplete)>;

    void OpenReplyBubbleFtue() {
        isShowing = true;
        active = true;
    }
    void CloseReplyBubbleFtue() {
        isShowing = false;
        AnimateOut([this] { active = false; });
    }
    void AnimateOut(std::function<void()> onComplete) {
        if (outClip) {
            outClip(std::move(onComplete));
        } else if (onComplete) {
            onComplete();  // nothing to play: the bubble is out
        }
    }

    bool isShowing = false;
    // The bubble's object is active (it stays so until the out-clip ends).
    bool active = false;
    OutClip outClip;
};

}  // namespace TBX::Emotes
