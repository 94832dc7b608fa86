/*
 * Creates a notification badge under a UI element, fills it with text or a star and places it.
 * Attach removes an older badge, instantiates the template, starts the fade and applies the
 * element's KVTBadgeOptions when present. Placement takes one of two paths: anchoring the badge to
 * a spot of its parent, or measuring a label's text and setting a local position beside it.
 */
#include "ui/framework/badges/KVTBadge.h"

#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::UI {

using Extensions::AnchorPreset;

void KVTBadge::DescribeFields(Engine::FieldTable<KVTBadge> t) {
    t.Field("textComponent", &KVTBadge::textComponent).Field("starIcon", &KVTBadge::starIcon);
}

void KVTBadgeOptions::DescribeFields(Engine::FieldTable<KVTBadgeOptions> t) {
    // The values sit inside the nested _badgeOptions, so they are exposed through getters and
    // setters instead of member pointers.
    t.Property(
         "scale", [](const KVTBadgeOptions& o) { return o._badgeOptions._scale; },
         [](KVTBadgeOptions& o, float v) { o._badgeOptions._scale = v; })
        .Property(
            "offset", [](const KVTBadgeOptions& o) { return o._badgeOptions._offset; },
            [](KVTBadgeOptions& o, Engine::Vector2 v) { o._badgeOptions._offset = v; })
        .Property(
            "badgeLocation",
            [](const KVTBadgeOptions& o) { return o._badgeOptions._badgeLocation; },
            [](KVTBadgeOptions& o, KVTBadge::Location v) { o._badgeOptions._badgeLocation = v; })
        .Property(
            "pivot", [](const KVTBadgeOptions& o) { return o._badgeOptions._pivot; },
            [](KVTBadgeOptions& o, Extensions::PivotPreset v) { o._badgeOptions._pivot = v; });
}

AnchorPreset KVTBadge::GetAnchorPresetForLocation(Location location) {
    switch (location) {
        case Location::TopRight:
            return AnchorPreset::TopRight;
        case Location::TopCenter:
            return AnchorPreset::TopCenter;
        case Location::TopLeft:
            return AnchorPreset::TopLeft;
        case Location::MiddleLeft:
            return AnchorPreset::MiddleLeft;
        case Location::MiddleCenter:
            return AnchorPreset::MiddleCenter;
        case Location::MiddleRight:
            return AnchorPreset::MiddleRight;
        case Location::BottomRight:
            return AnchorPreset::BottomRight;
        case Location::BottomCenter:
            return AnchorPreset::BottomCenter;
        case Location::BottomLeft:
            return AnchorPreset::BottomLeft;
    }
    // Values outside the nine locations fall back to the centre.
    return AnchorPreset::MiddleCenter;
}

// Gives the direction from the centre to the spot, with 1 for right and top. PlaceNextToText
// multiplies it by half the text size, so TopLeft moves left by half the width and up by half the
// height.
Engine::Vector2 KVTBadge::GetOffsetFactorForLocation(Location location) {
    switch (location) {
        case Location::TopRight:
            return {1, 1};
        case Location::TopCenter:
            return {0, 1};
        case Location::TopLeft:
            return {-1, 1};
        case Location::MiddleLeft:
            return {-1, 0};
        case Location::MiddleCenter:
            return {0, 0};
        case Location::MiddleRight:
            return {1, 0};
        case Location::BottomRight:
            return {1, -1};
        case Location::BottomCenter:
            return {0, -1};
        case Location::BottomLeft:
            return {-1, -1};
    }
    return {0, 0};
}

KVTBadge* KVTBadge::Attach(Engine::Object* argTransform, bool useDefaultText,
                           const char* badgeResourcePath) {
    if (!argTransform) return nullptr;
    // Clearing first keeps repeated calls from stacking badges on the element.
    Remove(argTransform);
    const std::string path = badgeResourcePath ? badgeResourcePath : BADGE_PREFAB_RESOURCE_PATH;
    Engine::World& world = argTransform->GetWorld();
    auto badgeTemplate = world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!badgeTemplate) throw std::runtime_error("no badge template at " + path);
    Engine::Object* object = world.Instantiate(*badgeTemplate, argTransform);
    auto* group = object->Find<Engine::UI::CanvasGroup>();
    // The fade works on a CanvasGroup, so one is added when the template brings none.
    if (!group) group = &object->Add<Engine::UI::CanvasGroup>();
    std::make_shared<KVTCanvasGroupAlphaTweener>(0.0f, 1.0f, group, 0.25f)->Start();
    auto* badge = object->Find<KVTBadge>();
    if (!badge) throw std::runtime_error("the badge template has no KVTBadge on its root: " + path);
    if (useDefaultText) {
        badge->SetContent(std::string(DEFAULT_BADGE_TEXT));
    } else if (auto* text = badge->textComponent.Get()) {
        // Without default text only the label is hidden; the star keeps the template's state until
        // SetContent is called.
        text->GetObject().SetActive(false);
    }
    // An element without options leaves the badge at the template's own position and scale.
    if (auto* options = argTransform->Find<KVTBadgeOptions>())
        badge->ApplyOptions(options->badgeOptions());
    return badge;
}

void KVTBadge::Remove(Engine::Object* argTransform) {
    if (!argTransform) return;
    // Destroyed immediately, so that the old badge is gone before Attach instantiates the new one.
    if (auto* badge = argTransform->FindInChildren<KVTBadge>(true))
        argTransform->GetWorld().DestroyNow(badge->GetObject());
}

void KVTBadge::SetContent(const std::string& text) {
    // Text and star exclude each other, and the label must be reactivated because an earlier icon
    // or Attach may have hidden it.
    if (auto* star = starIcon.Get()) star->GetObject().SetActive(false);
    if (auto* label = textComponent.Get()) {
        label->GetObject().SetActive(true);
        label->SetText(text);
    }
}

// Hides the label whatever the icon, so None leaves the badge with neither text nor star.
void KVTBadge::SetContent(IconType icon) {
    if (auto* label = textComponent.Get()) label->GetObject().SetActive(false);
    if (auto* star = starIcon.Get()) star->GetObject().SetActive(icon == IconType::Star);
}

void KVTBadge::SetPosition(Location location, Extensions::PivotPreset pivot,
                           Engine::Vector2 offset) {
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    if (!rect) return;
    Extensions::SetAnchor(*rect, GetAnchorPresetForLocation(location));
    Extensions::SetPivot(*rect, pivot);
    // The reset clears any leftover depth and has to come before the offset, which it could
    // otherwise wipe out.
    GetTransform().SetLocalPosition({0, 0, 0});
    rect->SetAnchoredPosition(offset);
}

void KVTBadge::PlaceNextToText(Engine::UI::Label& label, Location location,
                               Extensions::PivotPreset pivot, Engine::Vector2 offset,
                               Engine::Vector2 halfExtents) {
    auto* rect = Engine::UI::RectTransform::Of(GetObject());
    auto* labelRect = label.GetRectTransform();
    if (!rect || !labelRect) return;
    Extensions::SetAnchor(*rect, AnchorPreset::MiddleCenter);
    Extensions::SetPivot(*rect, pivot);
    const Engine::Rect r = labelRect->GetRect();
    const Engine::Vector2 centre(r.x + r.width / 2, r.y + r.height / 2);
    const Engine::Vector2 f = GetOffsetFactorForLocation(location);
    // A label rect with x 0, y -10, width 100 and height 20 has its centre at (50, 0). TopRight
    // with half extents (30, 8) and offset (2, 0) then gives (82, 8).
    GetTransform().SetLocalPosition({offset.x + centre.x + f.x * halfExtents.x,
                                     offset.y + centre.y + f.y * halfExtents.y, 0.0f});
}

void KVTBadge::SetPosition(Engine::UI::Label& label, Location location,
                           Extensions::PivotPreset pivot, Engine::Vector2 offset) {
    // Only the size of the text bounds is used, halved; their position plays no part because the
    // centre comes from the label's rect.
    const Engine::Rect bounds = label.TextBounds();
    PlaceNextToText(label, location, pivot, offset, {bounds.width / 2, bounds.height / 2});
}

void KVTBadge::SetPositionWithPreferredValues(Engine::UI::Label& label, Location location,
                                              Extensions::PivotPreset pivot,
                                              Engine::Vector2 offset) {
    // Same placement, but measured by the label's preferred size instead of its text bounds.
    const Engine::Vector2 preferred = label.GetPreferredValues();
    PlaceNextToText(label, location, pivot, offset, preferred * 0.5f);
}

void KVTBadge::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, scale});
}

void KVTBadge::ApplyOptions(const KVTButtonBadgeOptions& options) {
    SetPosition(options.badgeLocation(), options.pivot(), options.offset());
    SetScale(options.scale());
}

}  // namespace KVT::UI
