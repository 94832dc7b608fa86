#pragma once
// Real seconds since start-up, unaffected by the game's time scale: the
// running world's frame clock when the app has one, else a clock of its own
// that tests advance. The asset counters read it to know when a released
// record may be destroyed.

namespace KVT::Assets {

class KVTUnscaledTime {
public:
    static double Now();
    // Advances the clock of its own (used while no world runs). A negative step counts as zero.
    static void Advance(double realSeconds) {
        if (realSeconds > 0.0) now_ += realSeconds;
    }
    static void ResetForTests() { now_ = 0.0; }

private:
    static inline double now_ = 0.0;
};

}  // namespace KVT::Assets
