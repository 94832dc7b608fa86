#include "events/jigsaw/KVTJigsawThumbnailToggle.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawThumbnailToggle::DescribeFields(Engine::FieldTable<KVTJigsawThumbnailToggle>& t) {
    t.Field("progressText", &KVTJigsawThumbnailToggle::progressText);
}

std::string KVTJigsawThumbnailToggle::ProgressText(float progress) {
    return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100.0))) +
           "%";
}

std::int32_t KVTJigsawThumbnailToggle::MaskIndex(std::int32_t count, float progress) {
    return static_cast<std::int32_t>(std::floor(static_cast<float>(count) * progress)) - 1;
}

void KVTJigsawThumbnailToggle::SetProgress(bool completed, bool inProgress, float progress) {
    GetObject().SetActive(completed || inProgress);
    const std::int32_t n = MaskIndex(static_cast<std::int32_t>(thumbnailMasks.size()), progress);
    overlay = n < 0 ? nullptr : thumbnailMasks[static_cast<std::size_t>(n)];
    auto* label = progressText.Get();
    if (!label) return;
    label->GetObject().SetActive(inProgress);
    label->SetText(inProgress ? ProgressText(progress) : std::string());
}

}  // namespace KVT::Events::Jigsaw
