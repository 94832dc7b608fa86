#pragma once
// A prompt that offers extra event rewards (jigsaw pieces):
// its first button uses what the player has, its second (only while a
// rewarded video is offered) awards the extra number, close (and the back
// key) only closes. Each button closes the prompt first; once one has acted
// the others do nothing (no second award while the prompt leaves).
#include <functional>
#include <memory>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTExtraRewardPromptController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTExtraRewardPromptController> t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    // close: how the UI manager dismisses this prompt.
    void Configure(std::function<void()> onUse, std::function<void(int)> onExtraAwarded,
                   int argExtraCount, bool argOfferRewardedVideo, std::function<void()> close) {
        extraCount = argExtraCount;
        offerRewardedVideo = argOfferRewardedVideo;
        auto acted = std::make_shared<bool>(false);
        auto once = [acted, close](std::function<void()> then) {
            return [acted, close, then = std::move(then)] {
                if (*acted) return;
                *acted = true;
                if (close) close();
                if (then) then();
            };
        };
        SetButtonAction(ButtonSlot::Primary, once(std::move(onUse)));
        std::function<void()> award;
        if (offerRewardedVideo)
            award = once([onExtraAwarded = std::move(onExtraAwarded), n = extraCount] {
                if (onExtraAwarded) onExtraAwarded(n);
            });
        SetButtonAction(ButtonSlot::Secondary, std::move(award));
        SetButtonAction(ButtonSlot::Close, once(nullptr));
    }

    int extraCount = 0;
    bool offerRewardedVideo = false;
};

// The jigsaw event's: build with the pieces earned, or watch for more.
class KVTJigsawExtraPiecesPromptController : public KVTExtraRewardPromptController {
public:
    static void DescribeFields(Engine::FieldTable<KVTJigsawExtraPiecesPromptController>& t) {
        KVTExtraRewardPromptController::DescribeFields(t.As<KVTExtraRewardPromptController>());
    }
};

}  // namespace KVT::UI
