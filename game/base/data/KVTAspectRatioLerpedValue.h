#pragma once
// A number that depends on the aspect ratio of the table, given as a few
// (aspect ratio, value) pairs and interpolated between them. Hand and meld
// spacings, input, HUD and scoring layouts read their sizes through it.
#include <vector>

namespace KVT::Playfield {

class KVTAspectRatioLerpedValue {
public:
    struct KVTAspectRatioValue {
        float aspectRatio = 0.0f;  // the larger side divided by the smaller
        float value = 0.0f;
    };

    KVTAspectRatioLerpedValue() : entries{KVTAspectRatioValue{}} {}
    explicit KVTAspectRatioLerpedValue(std::vector<KVTAspectRatioValue> argEntries)
        : entries(std::move(argEntries)) {}

    // The entries sorted by ratio (the stored order is kept): below the first
    // ratio the first value, above the last the last value, between two the
    // linear blend. No entries: a logged error and 0.
    float GetValue(float aspectRatio) const;
    // The value for a rectangle: larger side / smaller side, 0 when a side is 0.
    float GetValue(float width, float height) const { return GetValue(AspectRatio(width, height)); }
    static float AspectRatio(float width, float height);

    std::vector<KVTAspectRatioValue> entries;
};

}  // namespace KVT::Playfield
