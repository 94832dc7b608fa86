#pragma once
// One puzzle thumbnail of the board's row: shown once its puzzle is reached,
// its overlay stepping through the masks as pieces are placed, and the
// progress in whole percent (halves to the even neighbour) while in
// progress.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace Engine {
class Texture;
namespace UI {
class Label;
}
}  // namespace Engine

namespace KVT::Events::Jigsaw {

class KVTJigsawThumbnailToggle : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTJigsawThumbnailToggle>& t);

    // "38%" for 0.375: the nearest whole percent, halves to even.
    static std::string ProgressText(float progress);
    // The overlay mask for the progress: -1 (none) or an index of `count`.
    static std::int32_t MaskIndex(std::int32_t count, float progress);

    void SetProgress(bool completed, bool inProgress, float progress);

    std::vector<std::shared_ptr<Engine::Texture>> thumbnailMasks;
    Engine::Handle<Engine::UI::Label> progressText;
    // The overlay in use (none: the engine's black texture).
    std::shared_ptr<Engine::Texture> overlay;
};

}  // namespace KVT::Events::Jigsaw
