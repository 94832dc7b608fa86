#include "game/base/services/KVTResourceDefinitions.h"

#include <charconv>
#include <cmath>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "foundations/extensions/StringExtensions.h"
#include "game/base/services/KVTIUIManager.h"

namespace KVT::Common {

Engine::Vector2 KVTCardLayoutDefinition::matchWidthHeight{102.0f, 152.0f};

namespace {

float Length(Engine::Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

const UI::KVTLayout* CurrentLayout() {
    const auto* ui = UI::KVTIUIManager::instance();
    return ui ? &ui->currentLayout() : nullptr;
}

}  // namespace

int KVTCardLayoutDefinition::GetValueOfMatch() const {
    float size = Length(customCardWidthHeight);
    if (size < 1.0f) {
        // The standard card sizes of the art folders.
        if (layoutSubFolder.starts_with("1x"))
            size = Length({67, 100});
        else if (layoutSubFolder.starts_with("2x"))
            size = Length({102, 152});
        else if (layoutSubFolder.starts_with("3x"))
            size = Length({188, 280});
    }
    float d = size - Length(matchWidthHeight);
    if (d < 0) d = 3.0f * -d;
    return static_cast<int>(2147483647.0 - std::nearbyint(static_cast<double>(d)));
}

template <typename T>
bool KVTLayoutResourceDefinitionOf<T>::IsOptionAvailableForDeviceType() const {
    const UI::KVTLayout* layout = CurrentLayout();
    if (layout == nullptr) return KVTResourceDefinition::IsOptionAvailableForDeviceType();
    for (const auto& d : definitions)
        if (UI::KVTLayout::IsMatch(&d.targetLayout, layout))
            return KVTResourceDefinition::IsOptionAvailableForDeviceType();
    return false;
}

template <typename T>
std::string KVTLayoutResourceDefinitionOf<T>::GetRelativeAssetBundlePath() const {
    UI::KVTLayout any;
    const UI::KVTLayout* layout = CurrentLayout();
    const T* chosen = GetLayoutForType(layout ? layout : &any);
    if (chosen == nullptr) return bundleName;
    return (std::filesystem::path(chosen->layoutSubFolder) / bundleName).generic_string();
}

template class KVTLayoutResourceDefinitionOf<KVTCardLayoutDefinition>;
template class KVTLayoutResourceDefinitionOf<KVTShadowLayoutDefinition>;
template class KVTLayoutResourceDefinitionOf<KVTResourceDimensionDefinition>;

std::vector<std::string> KVTCardFaceDefinition::GetResourceFileNames() const {
    std::vector<std::string> names;
    names.reserve(cardAssetNames.size());
    for (const std::string& card : cardAssetNames) {
        // The suit is the first letter, the rank the digits.
        std::string suit, rank;
        for (char c : card) {
            if (c >= '0' && c <= '9')
                rank += c;
            else if (suit.empty())
                suit = c;
        }
        int value = 0;
        if (suit.empty() || rank.empty() ||
            std::from_chars(rank.data(), rank.data() + rank.size(), value).ec != std::errc())
            continue;
        names.push_back(Extensions::SafeFormat(resourceName, suit, value));
    }
    return names;
}

std::shared_ptr<Engine::Texture> KVTBackgroundDefinition::LoadDefaultAsset(
    Engine::Resources& resources) {
    const std::string path = bundleName.empty() ? resourceName : bundleName + "/" + resourceName;
    return resources.Load<Engine::Texture>(path);
}

float KVTBackgroundDefinition::GetPortraitCropOffset() const {
    switch (horizontalJustification) {
        case BgPortraitCropMode::Left:
            return 0.0f;
        case BgPortraitCropMode::Right:
            return 1.0f;
        default:
            return 0.5f;
    }
}

float KVTBackgroundDefinition::GetLandscapeCropOffset() const {
    switch (verticalJustification) {
        case BgLandscapeCropMode::Center:
            return 0.5f;
        case BgLandscapeCropMode::Top:
            return 1.0f;
        default:
            return 0.0f;
    }
}

Engine::Rect KVTBackgroundDefinition::GetUVRectForBackgroundAspectRatio(BgScaleMode mode,
                                                                        float a) const {
    if (mode == BgScaleMode::ScaleToFit) return {0, 0, 1, 1};
    const float h = GetPortraitCropOffset(), v = GetLandscapeCropOffset();
    if (a > 1) {
        const float width = 1 / xScaleLandscape, height = 1 / (yScaleLandscape * a);
        return {(1 - width) * (xCropPercentOffsetLandscape + h),
                (1 - height) * (yCropPercentOffsetLandscape + v), width, height};
    }
    const float width = a / xScalePortrait, height = 1 / yScalePortrait;
    return {(1 - width) * (xCropPercentOffsetPortrait + h),
            (1 - height) * (yCropPercentOffsetPortrait + v), width, height};
}

}  // namespace KVT::Common
