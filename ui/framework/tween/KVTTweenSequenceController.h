#pragma once
// A group of tweeners (and sounds) started together and reported once: when
// all of them have ended, or when the group is cancelled or cut short. There is
// no timeline: each tweener's own delay places it in time.
#include <functional>
#include <memory>
#include <vector>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

// A playing or pending sound the sequence can stop; the sound layer adapts
// its requests to this.
class KVTISequenceAudioRequest {
public:
    virtual ~KVTISequenceAudioRequest() = default;
    virtual float remainingDelay() const = 0;
    // Stops the sound, running its completion when asked.
    virtual void StopRequest(bool callCompletion) = 0;
    // Sounding now: false while it waits for its delay and once it has ended.
    virtual bool IsPlaying() const = 0;
    // Its volume from 0 to 1 (1 as it starts).
    virtual void SetVolume(float volume) = 0;
};

class KVTTweenSequenceController {
public:
    using SequenceCallback = std::function<void(bool isCancelled, bool isUndo)>;

    struct KVTTweenSequenceAudioRequest {
        KVTTweenSequenceAudioRequest(std::shared_ptr<KVTISequenceAudioRequest> argRequest,
                                     bool interruptible)
            : request(std::move(argRequest)), isInterruptible(interruptible) {}
        std::shared_ptr<KVTISequenceAudioRequest> request;
        bool isInterruptible;
    };

    KVTTweenSequenceController() = default;
    virtual ~KVTTweenSequenceController() = default;
    KVTTweenSequenceController(const KVTTweenSequenceController&) = delete;
    KVTTweenSequenceController& operator=(const KVTTweenSequenceController&) = delete;

    void AddTweener(const KVTTweenerPtr& tweener);
    void AddTweeners(const std::vector<KVTTweenerPtr>& tweeners);
    void AddAudioRequest(std::shared_ptr<KVTISequenceAudioRequest> request, bool isInterruptible);
    void AddAudioRequests(const std::vector<std::shared_ptr<KVTISequenceAudioRequest>>& requests,
                          bool isInterruptible);

    void StartSequence();
    // Only while playing: stops every tweener where it stands (the third flag
    // has no effect) and the sounds, then completes as cancelled.
    void CancelSequence(bool isUndoCancel, bool callOnComplete, bool tweenValuesToEnd);
    // Ends every tweener (last added first), then completes with the flags.
    void EndTweeners(bool tweenValueToEnd, bool callOnComplete, bool isCancelled, bool isUndo);
    void ForceCleanupSequence(bool isCancelled, bool isUndo) {
        HandleCleanupSequence(isCancelled, isUndo);
    }
    void ResetTweeners();
    void SetSpeedMultiplier(float scale);
    // The largest delay + duration, a PingPongOnce duration counted twice.
    float CalculateTotalDuration() const;

    bool isPlaying() const { return _isPlaying; }
    const std::vector<KVTTweenerPtr>& activeTweeners() const { return _activeTweeners; }

    KVTTweenCallbackList<> onSequenceStarted;
    SequenceCallback onSequenceCleanup;
    SequenceCallback onSequenceCompleted;

protected:
    virtual void HandleCleanupSequence(bool isCancelled, bool isUndo);
    virtual void HandleSequenceCompleted(bool isCancelled, bool isUndo);
    float GetRuntimeOfQueuedTweens() const { return CalculateTotalDuration(); }

private:
    void CheckIfAllTweensCompleted();
    // Marks the unfinished tweeners completed where they stand and has the
    // tween manager drop every one of them; true when any was still running.
    bool StopAllTweeners(bool callOnComplete);
    void StopAllAudioRequests();

    bool _isPlaying = false;
    // While the sequence stops its own tweeners, their completion callbacks
    // do not complete the sequence a second time.
    bool stoppingTweeners = false;
    std::vector<KVTTweenerPtr> _activeTweeners;
    std::vector<KVTTweenSequenceAudioRequest> activeSequenceAudioRequests;
    // Each controller lives as long as its owner; the tweeners' callbacks reach
    // it through this token and do nothing once it is gone.
    std::shared_ptr<KVTTweenSequenceController*> self =
        std::make_shared<KVTTweenSequenceController*>(this);
};

}  // namespace KVT::UI
