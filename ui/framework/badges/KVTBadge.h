#pragma once
// The notification badge put on any UI element: a short text or a star that
// fades in and sits at one of nine spots around the element, placed from
// explicit values or from the element's badge options.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "foundations/engine_bound/extensions/UIPresets.h"

namespace Engine {
class Object;
namespace UI {
class Image;
class Label;
class RectTransform;
}  // namespace UI
}  // namespace Engine

namespace KVT::UI {

class KVTBadgeOptions;
struct KVTButtonBadgeOptions;

class KVTBadge : public Engine::Component {
public:
    enum class IconType { None = 0, Star = 1 };
    enum class Location {
        TopRight = 0,
        TopCenter = 1,
        TopLeft = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        BottomRight = 6,
        BottomCenter = 7,
        BottomLeft = 8,
    };
    static constexpr const char* BADGE_PREFAB_RESOURCE_PATH =
        "Prefabs/_VX/KVT_ui_vx_notification_badge/KVT_ui_vx_notification_badge";
    static constexpr const char* BADGE_RV_PREFAB_RESOURCE_PATH =
        "Prefabs/_VX/KVT_ui_vx_badge/KVT_ui_vx_badge_rv";
    static constexpr const char* DEFAULT_BADGE_TEXT = "1";

    static void DescribeFields(Engine::FieldTable<KVTBadge> t);

    // Replaces any badge of the element with a new one, faded in. Throws
    // std::runtime_error when the template cannot be loaded or has no badge.
    static KVTBadge* Attach(Engine::Object* argTransform, bool useDefaultText = true,
                            const char* badgeResourcePath = nullptr);
    static void Remove(Engine::Object* argTransform);
    static Extensions::AnchorPreset GetAnchorPresetForLocation(Location location);
    static Engine::Vector2 GetOffsetFactorForLocation(Location location);

    void SetContent(const std::string& text);
    void SetContent(IconType icon);
    void SetPosition(Location location, Extensions::PivotPreset pivot, Engine::Vector2 offset);
    void SetPosition(Engine::UI::Label& label, Location location, Extensions::PivotPreset pivot,
                     Engine::Vector2 offset);
    void SetPositionWithPreferredValues(Engine::UI::Label& label, Location location,
                                        Extensions::PivotPreset pivot, Engine::Vector2 offset);
    void SetScale(float scale);
    void ApplyOptions(const KVTButtonBadgeOptions& options);

    Engine::Handle<Engine::UI::Label> textComponent;
    Engine::Handle<Engine::UI::Image> starIcon;

private:
    void PlaceNextToText(Engine::UI::Label& label, Location location, Extensions::PivotPreset pivot,
                         Engine::Vector2 offset, Engine::Vector2 halfExtents);
};

struct KVTButtonBadgeOptions {
    KVTButtonBadgeOptions() = default;
    KVTButtonBadgeOptions(KVTBadge::Location location, Extensions::PivotPreset pivot)
        : _badgeLocation(location), _pivot(pivot) {}
    explicit KVTButtonBadgeOptions(Engine::Vector2 offset) : _offset(offset) {}
    explicit KVTButtonBadgeOptions(float scale) : _scale(scale) {}
    KVTButtonBadgeOptions(Engine::Vector2 offset, float scale) : _scale(scale), _offset(offset) {}
    KVTButtonBadgeOptions(KVTBadge::Location location, Extensions::PivotPreset pivot,
                          Engine::Vector2 offset, float scale)
        : _scale(scale), _offset(offset), _badgeLocation(location), _pivot(pivot) {}

    float scale() const { return _scale; }
    Engine::Vector2 offset() const { return _offset; }
    KVTBadge::Location badgeLocation() const { return _badgeLocation; }
    Extensions::PivotPreset pivot() const { return _pivot; }

    float _scale = 1.0f;
    Engine::Vector2 _offset;
    KVTBadge::Location _badgeLocation = KVTBadge::Location::BottomRight;
    Extensions::PivotPreset _pivot = Extensions::PivotPreset::MiddleCenter;
};

// Put by designers on an element that receives badges.
class KVTBadgeOptions : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTBadgeOptions> t);
    const KVTButtonBadgeOptions& badgeOptions() const { return _badgeOptions; }
    KVTButtonBadgeOptions _badgeOptions;
};

}  // namespace KVT::UI
