#pragma once
// The pair of time steps of one frame, as the game manager hands it to every
// update: the game step (clamped by the game manager) and the real step (not
// clamped). An immutable value; it never clamps anything itself.

namespace KVT::Common {

class KVTTimeVals {
public:
    constexpr KVTTimeVals() = default;
    constexpr KVTTimeVals(float deltaGameTime, float deltaRealTime)
        : _deltaGameTime(deltaGameTime), _deltaRealTime(deltaRealTime) {}

    static const KVTTimeVals ZERO;
    static const KVTTimeVals ONE;

    constexpr float deltaGameTime() const { return _deltaGameTime; }
    constexpr float deltaRealTime() const { return _deltaRealTime; }

    // Component by component.
    friend constexpr KVTTimeVals operator*(KVTTimeVals a, KVTTimeVals b) {
        return {a._deltaGameTime * b._deltaGameTime, a._deltaRealTime * b._deltaRealTime};
    }

private:
    float _deltaGameTime = 0.0f;
    float _deltaRealTime = 0.0f;
};

inline constexpr KVTTimeVals KVTTimeVals::ZERO{0.0f, 0.0f};
inline constexpr KVTTimeVals KVTTimeVals::ONE{1.0f, 1.0f};

}  // namespace KVT::Common
