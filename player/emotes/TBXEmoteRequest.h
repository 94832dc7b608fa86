#pragma once
// One request to show an image emote or a text line in a seat's speech
// bubble: what to show, for how long, its priorities, and the callbacks run
// when a bubble queues it, starts showing it and stops showing it. The
// builders pick a trigger's line through the emote manager's configuration.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace TBX::Emotes {

class TBXEmoteRequest {
public:
    using Callback = std::function<void()>;
    using Ptr = std::shared_ptr<TBXEmoteRequest>;
    static constexpr std::int32_t UNSET = std::numeric_limits<std::int32_t>::min();

    TBXEmoteRequest(std::int32_t argEmoteId, float argDuration, bool argIsFromBot,
                    bool argPlayDefaultSound, std::int32_t argPriority, Callback finished);
    virtual ~TBXEmoteRequest() = default;

    bool IsTextBanterEmote() const { return lineId != 0; }
    bool IsImageEmote() const { return lineId == 0; }

    // The game's requests also turn off the automatic celebration effects.
    virtual TBXEmoteRequest& WithIsFromBot();
    TBXEmoteRequest& WithEmoteId(std::int32_t id);
    TBXEmoteRequest& WithAudioIf(bool playSound) {
        playDefaultSound = playSound;
        return *this;
    }
    TBXEmoteRequest& WithCelebrationEffectIf(bool usesEffect) {
        usesCelebrationEffect = usesEffect;
        return *this;
    }
    // Stays in its bubble until the bubble clears it.
    TBXEmoteRequest& WithPersistent() {
        persistent = true;
        return *this;
    }
    TBXEmoteRequest& SetIsScoreBoxEmote() {
        isScoreBoxEmote = true;
        return *this;
    }
    TBXEmoteRequest& WithTag(std::string text);
    TBXEmoteRequest& WithShownDuration(float seconds);
    TBXEmoteRequest& WithPriority(std::int32_t value);
    TBXEmoteRequest& OverrideLineId(std::int32_t id);
    TBXEmoteRequest& WithEmoteWasQueuedCallback(Callback callback);
    TBXEmoteRequest& WithEmoteStartedShowingCallback(Callback callback);
    TBXEmoteRequest& WithEmoteFinishedShowingCallback(Callback callback);

    // Each runs its callbacks in the order they were added.
    void RunQueuedCallbacks() const;
    void RunStartedCallbacks() const;
    void RunFinishedCallbacks() const;

    // --- Builders (through the emote manager; none without its configuration) ---
    static Ptr GetDefaultRequest(std::int32_t emoteId);
    static Ptr GetBotRequest(std::int32_t emoteId);
    static Ptr GetSpecificLineIDTextRequest(std::int32_t lineId, std::int32_t emoteId);
    static Ptr GetPlayerTextRequestSpecificLineID(std::int32_t lineId);
    static Ptr GetTextRequest(std::int32_t triggerId, std::int32_t emoteId,
                              const std::set<std::int32_t>* ignored);
    static Ptr GetTextTriggerRequest(std::int32_t triggerId);
    static Ptr GetPlayerTextRequest(std::int32_t triggerId);

    std::int32_t emoteId = 0;
    std::int32_t lineId = 0;
    float duration = 1.0f;
    bool playDefaultSound = true;
    std::int32_t priority = UNSET;
    bool isFromBot = false;
    bool usesCelebrationEffect = false;
    bool persistent = false;
    std::int32_t banterPriority = UNSET;
    std::int32_t banterChance = UNSET;
    bool isScoreBoxEmote = false;
    std::string tag;
    std::string formattedEmoteText;
    bool suppressAutomaticCelebrationEffects = false;

private:
    // One kind of callback. The list runs in place, without a copy: callbacks
    // added while it runs wait in `added` (so the running ones never move) and
    // join the list, after the others, once its outermost run is over.
    struct CallbackList {
        std::vector<Callback> callbacks;
        std::vector<Callback> added;
        int running = 0;

        void Add(Callback callback);
        void Run();
    };

    // Running is not a change of the request; the lists only grow while it runs.
    mutable CallbackList emoteWasQueuedCallback;
    mutable CallbackList emoteStartedShowingCallback;
    mutable CallbackList emoteFinishedShowingCallback;
};

}  // namespace TBX::Emotes
