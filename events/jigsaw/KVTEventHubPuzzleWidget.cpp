/*
 * Fills badge containers from JSON, copies them for clones, and passes pictures, tints, alpha and
 * materials on to one chosen container. SetBadgeContainer has to come first: it stores a raw
 * pointer into the container list, and the setters that work on one badge or marker go through
 * that pointer. Adding or removing containers afterwards can leave it dangling, so choose again
 * after changing the list. SetBadgeContainerActive works from the status alone and neither reads
 * nor moves the pointer.
 */
#include "events/jigsaw/KVTEventHubPuzzleWidget.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "events/framework/KVTEventBadgeTint.h"

namespace KVT::Events::Jigsaw {

namespace {

// A missing key is no error: out keeps the value it had. The scope stays open while the value is
// read, so nested reads run under this key.
template <typename T>
void ReadKey(const nlohmann::json& j, const char* key, T& out, Engine::FieldReadContext& c) {
    if (auto it = j.find(key); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, key);
        Engine::ReadValue(*it, out, c);
    }
}

}  // namespace

void ReadValue(const nlohmann::json& j, KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo& out,
               Engine::FieldReadContext& c) {
    // find() on a JSON value that is not an object just returns end(), so without this check a
    // number or a list would pass as an entry with both images missing.
    if (!j.is_object()) c.Fail("a badge image entry is an object");
    ReadKey(j, "badgeImage", out.badgeImage, c);
    ReadKey(j, "badgeBorderImage", out.badgeBorderImage, c);
}

void CopyValue(const KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo& from,
               KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo& to, const Engine::CloneMap& map) {
    Engine::CopyValue(from.badgeImage, to.badgeImage, map);
    Engine::CopyValue(from.badgeBorderImage, to.badgeBorderImage, map);
}

void ReadValue(const nlohmann::json& j, KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a badge container is an object");
    // The status is stored as a number, so it is read as an integer and then cast. Without the
    // key, the status with value 0 is written over whatever out held.
    std::int32_t reward = 0;
    ReadKey(j, "puzzleReward", reward, c);
    out.puzzleReward = static_cast<KVTJigsawEventPuzzleStatus>(reward);
    ReadKey(j, "images", out.puzzleBadgeImages, c);
    ReadKey(j, "canvasGroup", out.badgeContainerCanvasGroup, c);
    ReadKey(j, "newKeyword", out.newKeywordIndicator, c);
}

void CopyValue(const KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo& from,
               KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo& to, const Engine::CloneMap& map) {
    // The status is a plain value; the other members hold handles, the list through its entries,
    // and so are copied with the clone map.
    to.puzzleReward = from.puzzleReward;
    Engine::CopyValue(from.puzzleBadgeImages, to.puzzleBadgeImages, map);
    Engine::CopyValue(from.badgeContainerCanvasGroup, to.badgeContainerCanvasGroup, map);
    Engine::CopyValue(from.newKeywordIndicator, to.newKeywordIndicator, map);
}

// badgeContainer is not listed, so loading never sets it.
void KVTEventHubPuzzleWidget::DescribeFields(Engine::FieldTable<KVTEventHubPuzzleWidget>& t) {
    using W = KVTEventHubPuzzleWidget;
    t.Field("containers", &W::jigsawPuzzleBadgeContainerInfo)
        .Field("badgeEarnedDimmerImage", &W::badgeEarnedDimmerImage)
        .Field("containerImage", &W::containerImage)
        .Field("badgeCompleteConfetti", &W::badgeCompleteConfetti)
        .Field("godrays", &W::godrays)
        .Field("dimmerCanvasGroup", &W::dimmerCanvasGroup)
        .Field("widgetCanvasGroup", &W::widgetCanvasGroup)
        .Field("recolorEffectMaterial", &W::recolorEffectMaterial)
        .Field("gleamEffectMaterial", &W::gleamEffectMaterial);
}

// With duplicate statuses the first container wins. No match gives null, which SetBadgeContainer
// stores, dropping the earlier choice.
KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo* KVTEventHubPuzzleWidget::GetBadgeContainer(
    KVTJigsawEventPuzzleStatus status) {
    for (auto& c : jigsawPuzzleBadgeContainerInfo)
        if (c.puzzleReward == status) return &c;
    return nullptr;
}

// With containers for 1, 2 and 3, status 2 shows the second and hides the others; a status that
// none has hides them all.
void KVTEventHubPuzzleWidget::SetBadgeContainerActive(KVTJigsawEventPuzzleStatus status) {
    for (auto& c : jigsawPuzzleBadgeContainerInfo)
        if (auto* g = c.badgeContainerCanvasGroup.Get())
            g->GetObject().SetActive(c.puzzleReward == status);
}

KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo* KVTEventHubPuzzleWidget::Entry(std::int32_t index) {
    // The pointer is tested before its list is touched, and negatives before the cast to size_t,
    // which would make -1 huge. With three images, 0 to 2 are valid and 3 gives null.
    if (!badgeContainer || index < 0 ||
        index >= static_cast<std::int32_t>(badgeContainer->puzzleBadgeImages.size()))
        return nullptr;
    return &badgeContainer->puzzleBadgeImages[static_cast<std::size_t>(index)];
}

void KVTEventHubPuzzleWidget::SetImage(const std::shared_ptr<Engine::Texture>& picture,
                                       std::int32_t index) {
    if (auto* e = Entry(index))
        if (auto* image = e->badgeImage.Get()) image->SetTexture(picture);
}

void KVTEventHubPuzzleWidget::SetBorderSprite(const std::shared_ptr<Engine::Texture>& picture,
                                              std::int32_t index) {
    if (auto* e = Entry(index))
        if (auto* image = e->badgeBorderImage.Get()) image->SetTexture(picture);
}

void KVTEventHubPuzzleWidget::SetNewlyEarned(bool newlyEarned) {
    if (!badgeContainer) return;
    if (auto* o = badgeContainer->newKeywordIndicator.Get()) o->SetActive(newlyEarned);
}

void KVTEventHubPuzzleWidget::SetAlpha(float alpha) {
    if (!badgeContainer) return;
    if (auto* g = badgeContainer->badgeContainerCanvasGroup.Get()) g->SetAlpha(alpha);
}

void KVTEventHubPuzzleWidget::SetBorderColor(Engine::Color c, std::int32_t index) {
    auto* e = Entry(index);
    // Tint takes a reference, so a missing entry and an unset border both have to end here.
    auto* border = e ? e->badgeBorderImage.Get() : nullptr;
    if (!border) return;
    KVTEventBadgeTint::Tint(*border, c);
}

void KVTEventHubPuzzleWidget::ToggleGleamEffect(bool show, std::int32_t index) {
    auto* e = Entry(index);
    if (!e) return;
    // Switching the gleam off puts the recolor material back rather than clearing the material.
    // Picture and border are then handled separately, so an entry with only one of them still
    // changes.
    const auto& material = show ? gleamEffectMaterial : recolorEffectMaterial;
    if (auto* image = e->badgeImage.Get()) image->SetMaterial(material);
    if (auto* border = e->badgeBorderImage.Get()) border->SetMaterial(material);
}

}  // namespace KVT::Events::Jigsaw
