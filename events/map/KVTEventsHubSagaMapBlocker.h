#pragma once
// The barrier on an events map's blocked level with its countdown: the saga
// map blocker, dressed in the blocker theme its configuration carries (the
// holiday map), or in the configuration's own sprite (the travel maps).
#include <optional>
#include <string>

#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/sagamap/KVTSagaMapBlocker.h"

namespace KVT::Events {

class KVTEventsHubSagaMapConfigData;

class KVTEventsHubSagaMapBlocker : public SagaMap::KVTSagaMapBlocker {
public:
    // The base blocker keeps its template's look unless a theme dresses it.
    virtual void UpdateBlockerFromConfig(const KVTEventsHubSagaMapConfigData* /*config*/) {}
    void UpdateBlockerTheme(const SagaMap::KVTSagaMapBlockerTheme& theme) override {
        theme_ = theme;
    }
    void SetBlockedNode(const KVTEventsHubSagaMapLevelNode* node);

    // The barrier's picture by name (empty: the template's), tint and the
    // countdown's colour.
    virtual const std::string& BlockerPicture() const;
    Engine::Color BlockerTint() const {
        return theme_ ? theme_->blockerTint : Engine::Color::White();
    }
    Engine::Color TimerTextColor() const {
        return theme_ ? theme_->timerTextColor : Engine::Color::White();
    }
    const std::optional<SagaMap::KVTSagaMapBlockerTheme>& theme() const { return theme_; }

private:
    std::optional<SagaMap::KVTSagaMapBlockerTheme> theme_;
};

// The travel maps' blockers show the configuration's sprite, closed and open.
template <typename Config>
class KVTTravelMapBlocker : public KVTEventsHubSagaMapBlocker {
public:
    std::string closedBlockerSprite, openBlockerSprite;
    void UpdateBlockerFromConfig(const KVTEventsHubSagaMapConfigData* config) override {
        if (const auto* own = dynamic_cast<const Config*>(config))
            closedBlockerSprite = openBlockerSprite = own->blockerSprite;
    }
    const std::string& BlockerPicture() const override {
        const std::string& own = broken() ? openBlockerSprite : closedBlockerSprite;
        return own.empty() ? KVTEventsHubSagaMapBlocker::BlockerPicture() : own;
    }
};

}  // namespace KVT::Events
