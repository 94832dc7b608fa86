#pragma once
// Real seconds since start-up, unaffected by the game's time scale. The frame
// loop advances it once a frame with the real step; the asset counters read it
// to know when a released record may be destroyed.

namespace KVT::Assets {

class KVTUnscaledTime {
public:
    static double Now() { return now_; }
    // A negative step counts as zero.
    static void Advance(double realSeconds) {
        if (realSeconds > 0.0) now_ += realSeconds;
    }
    static void ResetForTests() { now_ = 0.0; }

private:
    static inline double now_ = 0.0;
};

}  // namespace KVT::Assets
