#pragma once
// The badge nodes of a travel-pattern map: per badge status its sprites,
// colour and recolouring, and the lookups with their fallbacks. The travel,
// souvenir and holiday kinds use it with their own badge enum and fallback
// statuses.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Travel {

// Which badge states take the badge colour.
enum class BadgeRecolorMode {
    NoRecolor = 0,
    RecolorLocked = 1,
    RecolorUnlocked = 2,
    RecolorBoth = 3
};

template <typename TBadgeStatus>
struct KVTTravelPatternBadgeConfig {
    TBadgeStatus badgeStatus = static_cast<TBadgeStatus>(1);
    std::string mapBadgeBorderSprite;
    std::string mapBadgePathFillSprite;
    std::string mapBadgeLockedSprite;
    std::string mapBadgeBorderShadow;
    Engine::Color badgeColor{1, 1, 1, 1};
    BadgeRecolorMode badgeRecolorMode = BadgeRecolorMode::NoRecolor;
    bool shouldRecolorBorder = false;
};

template <typename TBadgeStatus>
class KVTTravelPatternBadgeNodeConfig {
public:
    using Config = KVTTravelPatternBadgeConfig<TBadgeStatus>;

    // The configurations' fallbacks: the sprites of a status without its own
    // configuration come from these statuses' configurations.
    TBadgeStatus spriteFallbackStatus = static_cast<TBadgeStatus>(1);
    TBadgeStatus pathFillFallbackStatus = static_cast<TBadgeStatus>(1);

    std::vector<Config> sagaMapBadgeConfigs;

    // The first configuration of the status; for a status other than NONE
    // without one, an error line and none.
    const Config* GetBadgeConfigForBadgeStatus(TBadgeStatus status) const {
        if (const Config* c = Find(status)) return c;
        if (static_cast<int>(status) != 0)
            Common::KVTLogger::LogErrorFormat(
                "Badge Config could not be found for badge status: {0}. Did you forget to "
                "assign it in the inspector?",
                std::string(ToString(status)));
        return nullptr;
    }
    std::string GetBadgeBorderSpriteForStatus(TBadgeStatus s) const {
        const Config* c = WithFallback(s, spriteFallbackStatus);
        return c ? c->mapBadgeBorderSprite : std::string();
    }
    std::string GetBadgeBorderShadowForStatus(TBadgeStatus s) const {
        const Config* c = WithFallback(s, spriteFallbackStatus);
        return c ? c->mapBadgeBorderShadow : std::string();
    }
    std::string GetBadgePathFillOutlineForStatus(TBadgeStatus s) const {
        const Config* c = WithFallback(s, pathFillFallbackStatus);
        return c ? c->mapBadgePathFillSprite : std::string();
    }
    std::string GetBadgeLockedImageForStatus(TBadgeStatus s) const {
        const Config* c = WithFallback(s, spriteFallbackStatus);
        return c ? c->mapBadgeLockedSprite : std::string();
    }
    bool ShouldRecolorBadge(TBadgeStatus s, bool locked) const {
        const Config* c = GetBadgeConfigForBadgeStatus(s);
        if (!c) return false;
        switch (c->badgeRecolorMode) {
            case BadgeRecolorMode::RecolorBoth:
                return true;
            case BadgeRecolorMode::RecolorLocked:
                return locked;
            case BadgeRecolorMode::RecolorUnlocked:
                return !locked;
            case BadgeRecolorMode::NoRecolor:
                break;
        }
        return false;
    }
    bool ShouldRecolorBorder(TBadgeStatus s) const {
        const Config* c = GetBadgeConfigForBadgeStatus(s);
        return c && c->shouldRecolorBorder;
    }
    Engine::Color GetBadgeColorForStatus(TBadgeStatus s, bool locked) const {
        return ShouldRecolorBadge(s, locked) ? Find(s)->badgeColor : White();
    }
    // There is no separate border colour: the badge colour when the border
    // is recoloured.
    Engine::Color GetBorderColorForStatus(TBadgeStatus s) const {
        return ShouldRecolorBorder(s) ? Find(s)->badgeColor : White();
    }

private:
    static Engine::Color White() { return Engine::Color(1, 1, 1, 1); }
    const Config* Find(TBadgeStatus s) const {
        for (const auto& c : sagaMapBadgeConfigs)
            if (c.badgeStatus == s) return &c;
        return nullptr;
    }
    const Config* WithFallback(TBadgeStatus s, TBadgeStatus fallback) const {
        if (const Config* c = GetBadgeConfigForBadgeStatus(s)) return c;
        return Find(fallback);
    }
};

}  // namespace KVT::Events::Travel
