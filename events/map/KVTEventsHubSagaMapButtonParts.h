#pragma once
// The drawn parts of a node button: sprites with a tint, the level label,
// the lock with its opening clip, and the current-level effect.
#include <string>

#include "engine/math/Color.h"
#include "events/map/KVTEventsHubSagaMapNodeButtonBase.h"

namespace KVT::Events {

struct KVTSagaMapSpritePart {
    bool active = true;
    Engine::Color color = Engine::Color::White();
    std::string sprite;
};

struct KVTSagaMapLabelPart {
    bool exists = true;
    bool active = true;
    std::string text;
    float maxFontSize = 12.0f;
};

// A clip posed at a time or playing from the start.
struct KVTSagaMapClipPart {
    bool exists = true;
    float length = 0.5f;
    float time = 0.0f;
    bool playing = false;
    void Pose(float at) {
        time = at;
        playing = false;
    }
    // A playing clip runs on to its end, where it holds.
    void Advance(float seconds) {
        if (playing) time = time + seconds < length ? time + seconds : length;
    }
    // How far through the clip its pose is, 0 to 1.
    float Progress() const { return length > 0.0f ? time / length : 1.0f; }
};

// The "N0" form of a level number: digits grouped by commas.
std::string FormatLevelNumber(std::int64_t value);

// Shows, hides now, or hides once the running effect's pass ends.
void ToggleEffect(KVTSagaMapHighestLevelEffect& effect, bool show, bool hideImmediately,
                  const std::function<void(float, std::function<void()>)>& after);

}  // namespace KVT::Events
