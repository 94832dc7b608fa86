#pragma once
// The engine's frame time: the real step of the current frame, the number of
// frames begun and the real time since start. The host advances it once per
// frame with the measured step; tests advance it with any step they like.
#include <cmath>
#include <cstdint>

namespace Engine {

class FrameClock {
public:
    // Seconds between the previous frame and this one.
    double RealStep() const { return realStep_; }
    float RealStepF() const { return static_cast<float>(realStep_); }
    // Frames begun so far: 1 during the first frame.
    std::int64_t FrameCount() const { return frameCount_; }
    // Sum of the real steps so far, in seconds.
    double TimeSinceStart() const { return timeSinceStart_; }

    // Begins a frame. A negative or non-finite step counts as zero.
    void Advance(double realStepSeconds) {
        realStep_ = std::isfinite(realStepSeconds) && realStepSeconds > 0.0 ? realStepSeconds : 0.0;
        timeSinceStart_ += realStep_;
        ++frameCount_;
    }

private:
    double realStep_ = 0.0;
    double timeSinceStart_ = 0.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace Engine
