/*
 * Groups the look of an event map by node kind, with no behaviour beyond default values. Most
 * colours start at Clear, while the travel records start at White, so a field that its theme
 * leaves unset reads differently depending on the record. Two records derive from another without
 * adding fields. MusicTrack is the exception among these: it holds a sound, not a look.
 */
#pragma once
// The colour and sprite records of the events map's node kinds and path:
// plain values the event kinds copy from their map themes. Sprites are
// resource paths; an empty path is no sprite.
#include <string>

#include "engine/math/Color.h"

namespace KVT::Events {

using KVTSpritePath = std::string;

struct HolidayEventBaseNodeConfigData {
    Engine::Color nodeBaseColor = Engine::Color::Clear();
    Engine::Color nodeRingColor = Engine::Color::Clear();
    Engine::Color nodeShadowColor = Engine::Color::Clear();
    Engine::Color nodeLockColor = Engine::Color::Clear();
    Engine::Color nodeOutlineLockedColor = Engine::Color::Clear();
    Engine::Color nodeOutlineAchievedColor = Engine::Color::Clear();
    Engine::Color nodeOutlineInProgressColor = Engine::Color::Clear();
};
// Adds no fields, but is a type of its own: code can hold a challenge look beside the base look,
// and still pass either one wherever a base reference is taken.
struct HolidayEventChallengeNodeConfigData : HolidayEventBaseNodeConfigData {};

struct SagaMapDecorationNodeConfigData {
    Engine::Color centerSpriteColor = Engine::Color::Clear();
    Engine::Color baseColor = Engine::Color::Clear();
    Engine::Color ringColor = Engine::Color::Clear();
    Engine::Color shadowColor = Engine::Color::Clear();
    Engine::Color lockColor = Engine::Color::Clear();
    Engine::Color outlineLockedColor = Engine::Color::Clear();
    Engine::Color outlineAchievedColor = Engine::Color::Clear();
    Engine::Color outlineInProgressColor = Engine::Color::Clear();
    KVTSpritePath cardFrontSprite;
    Engine::Color nodeCompleteIconColor = Engine::Color::Clear();
    Engine::Color nodeInCompleteIconColor = Engine::Color::Clear();
    KVTSpritePath cardBackSprite;  // empty: the template's card back stays
    Engine::Color cardBackSpriteColor = Engine::Color::Clear();
    Engine::Color cardBackOutlineColor = Engine::Color::Clear();
};

struct KVTEventsHubSagaMapBadgeNodeConfigData {
    KVTSpritePath badgeSprite;
    KVTSpritePath badgeFillSprite;
    Engine::Color badgeLockedColor = Engine::Color::Clear();
    Engine::Color badgeUnlockedColor = Engine::Color::Clear();
    KVTSpritePath badgeLockedSprite;
    KVTSpritePath borderSprite;
    Engine::Color borderColor = Engine::Color::Clear();
    KVTSpritePath shadowSprite;
};

// White, not Clear, is the start value here, so an unset travel colour stays opaque.
struct TravelEventsBaseNodeConfigData {
    Engine::Color nodeBaseLockedColor = Engine::Color::White();
    Engine::Color nodeBaseUnlockedColor = Engine::Color::White();
};
struct TravelSouvenirEventsBaseNodeConfigData : TravelEventsBaseNodeConfigData {};

struct MapPathConfigData {
    Engine::Color pathBaseColor = Engine::Color::Clear();
    Engine::Color pathFillColor = Engine::Color::Clear();
};

// A track of an event page's music.
struct MusicTrack {
    float volume = 1.0f;
    std::string audioClip;
    // Needed because the constructor below would otherwise suppress the implicit one; a default
    // track has volume 1 and no clip.
    MusicTrack() = default;
    // Takes the clip first, although volume is the first member.
    MusicTrack(std::string clip, float trackVolume)
        : volume(trackVolume), audioClip(std::move(clip)) {}
};

}  // namespace KVT::Events
