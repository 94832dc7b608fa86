#pragma once
// One puzzle thumbnail of the board's row, a toggle of the row's toggle
// group: shown once its puzzle is reached, its picture the puzzle's
// thumbnail (only the sprite's part of an atlas shows), its overlay stepping
// through the masks as pieces are placed, and the progress in whole percent
// (halves to the even neighbour) while in progress. A finished puzzle's
// percentage fades out through the fade the caption's sequence asks for.
//
// Data fields: those of KVTToggle, "progressText" (Label id),
// "thumbnailMasks" (texture paths).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/RenderTypes.h"
#include "ui/controls/toggles/KVTToggle.h"

namespace Engine {
class Sprite;
class Texture;
namespace UI {
class Label;
}
}  // namespace Engine
namespace KVT::UI {
class KVTGenericTweener;
}

namespace KVT::Events::Jigsaw {

class KVTJigsawThumbnailToggle : public KVT::UI::KVTToggle {
public:
    static constexpr const char* THUMBNAIL_MAIN_TEX_ID = "_MainTex";
    static constexpr const char* THUMBNAIL_MASK_TEX_ID = "_PuzzleOverlayTex";
    static constexpr float TEXT_FADE_DURATION = 0.3f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawThumbnailToggle>& t);

    // "38%" for 0.375: the nearest whole percent, halves to even.
    static std::string ProgressText(float progress);
    // The overlay mask for the progress: -1 (none) or an index of `count`.
    static std::int32_t MaskIndex(std::int32_t count, float progress);

    // The puzzle's thumbnail; without one the toggle hides.
    void SetPuzzleImage(const Engine::Sprite* sprite);
    void SetProgress(bool completed, bool inProgress, float progress);
    // A fade of the percentage to nothing, not yet started (the caller's
    // sequence starts it): none while a fade exists or the label is hidden.
    // Once it has run the label is emptied and hidden.
    std::shared_ptr<KVT::UI::KVTGenericTweener> GetTextFadeOutTweener(float delay);

    std::vector<Engine::ResourceHandle<Engine::Texture>> thumbnailMasks;
    Engine::Handle<Engine::UI::Label> progressText;
    // The label's colour when the toggle was created.
    Engine::Color textColor = Engine::Color::White();
    std::shared_ptr<KVT::UI::KVTGenericTweener> textFadeOutTweener;
    // The overlay in use (none: the engine's black texture).
    std::shared_ptr<const Engine::Texture> overlay;

protected:
    void OnCreated() override;

private:
    void HideLabel();
};

}  // namespace KVT::Events::Jigsaw
