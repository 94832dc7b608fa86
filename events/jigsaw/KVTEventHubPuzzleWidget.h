#pragma once
// The badge of finished jigsaw puzzles: a container per reward step (how
// many puzzles are done), each with the puzzles' thumbnails and their
// borders, a "new" marker and an alpha. The reward collection shows one per
// past event; the board's earned-puzzle animation shows one with a gleam.
// Every setting that needs the current container does nothing without one.
//
// Data fields: "containers" (a list of {"puzzleReward": the number of
// puzzles done, "images": [{"badgeImage", "badgeBorderImage": RawImage
// ids}], "canvasGroup": CanvasGroup id, "newKeyword": object id}),
// "badgeEarnedDimmerImage", "containerImage", "badgeCompleteConfetti",
// "godrays" (object ids), "dimmerCanvasGroup", "widgetCanvasGroup"
// (CanvasGroup ids), "recolorEffectMaterial", "gleamEffectMaterial".
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "events/jigsaw/KVTJigsawEventDefinition.h"

namespace Engine {
class Material;
class Texture;
namespace UI {
class CanvasGroup;
class RawImage;
}  // namespace UI
}  // namespace Engine

namespace KVT::Events::Jigsaw {

class KVTEventHubPuzzleWidget : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTEventHubPuzzleWidget>& t);

    static constexpr std::string_view BADGE_TINT_SHADER_PROPERTY = "_Color";
    static constexpr std::string_view BADGE_SHADER_ENABLED_PROPERTY = "_EffectToggle";

    struct PuzzleBadgeImageInfo {
        Engine::Handle<Engine::UI::RawImage> badgeImage;
        Engine::Handle<Engine::UI::RawImage> badgeBorderImage;
    };
    struct PuzzleBadgeContainerInfo {
        KVTJigsawEventPuzzleStatus puzzleReward = KVTJigsawEventPuzzleStatus::NONE;
        std::vector<PuzzleBadgeImageInfo> puzzleBadgeImages;
        Engine::Handle<Engine::UI::CanvasGroup> badgeContainerCanvasGroup;
        Engine::Handle<Engine::Object> newKeywordIndicator;
    };

    PuzzleBadgeContainerInfo* GetBadgeContainer(KVTJigsawEventPuzzleStatus status);
    void SetBadgeContainer(KVTJigsawEventPuzzleStatus status) {
        badgeContainer = GetBadgeContainer(status);
    }
    void SetBadgeContainerActive(KVTJigsawEventPuzzleStatus status);
    void SetImage(const std::shared_ptr<Engine::Texture>& picture, std::int32_t index);
    void SetBorderSprite(const std::shared_ptr<Engine::Texture>& picture, std::int32_t index);
    void SetNewlyEarned(bool newlyEarned);
    void SetAlpha(float alpha);
    void SetBorderColor(Engine::Color colour, std::int32_t index);
    void ToggleGleamEffect(bool show, std::int32_t index);

    std::vector<PuzzleBadgeContainerInfo> jigsawPuzzleBadgeContainerInfo;
    // The parts the board's earned-puzzle animation shows, scales and fades.
    Engine::Handle<Engine::Object> badgeEarnedDimmerImage, containerImage, badgeCompleteConfetti,
        godrays;
    Engine::Handle<Engine::UI::CanvasGroup> dimmerCanvasGroup, widgetCanvasGroup;
    PuzzleBadgeContainerInfo* badgeContainer = nullptr;
    std::shared_ptr<Engine::Material> recolorEffectMaterial;
    std::shared_ptr<Engine::Material> gleamEffectMaterial;

private:
    PuzzleBadgeImageInfo* Entry(std::int32_t index);
};

void ReadValue(const nlohmann::json& j, KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo& out,
               Engine::FieldReadContext& c);
void CopyValue(const KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo& from,
               KVTEventHubPuzzleWidget::PuzzleBadgeImageInfo& to, const Engine::CloneMap& map);
void ReadValue(const nlohmann::json& j, KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo& out,
               Engine::FieldReadContext& c);
void CopyValue(const KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo& from,
               KVTEventHubPuzzleWidget::PuzzleBadgeContainerInfo& to, const Engine::CloneMap& map);

}  // namespace KVT::Events::Jigsaw
