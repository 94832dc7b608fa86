/*
 * Chooses which art folder suits the current layout and card size, loads card face textures from
 * it, and works out how a background is cropped and turned. Path resolution takes the layout from
 * the UI manager and scores each matching definition with GetValueOfMatch, which for cards reads
 * the shared matchWidthHeight. That size therefore has to be set before LoadAllCardFaces or any
 * path lookup runs. The background methods depend only on their definition's fields and the view
 * size passed in.
 */
#include "game/base/services/KVTResourceDefinitions.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIUIManager.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Common {

// Starts at the "2x" standard size, so that folder scores highest until another size is set.
Engine::Vector2 KVTCardLayoutDefinition::matchWidthHeight{102.0f, 152.0f};

namespace {

float Length(Engine::Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Null while no UI manager is registered; both callers handle that case.
const UI::KVTLayout* CurrentLayout() {
    const auto* ui = UI::KVTIUIManager::instance();
    return ui ? &ui->currentLayout() : nullptr;
}

// A face set stored as raw bytes: every other file of the folder holds the
// bytes of one image (PNG or JPEG), named after the file without its
// extension, in name order.
std::vector<std::shared_ptr<Engine::Texture>> LoadCardFacesFromBytes(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // The file-type check reports into its own error code, so one unreadable entry doesn't end the
    // loop, which stops on ec.
    std::error_code ec, kind;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() != ".png" && it->is_regular_file(kind))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<Engine::Texture>> faces;
    for (const std::filesystem::path& file : files) {
        std::string bytes, error;
        const auto read = Platform::ReadWholeFile(file.string(), bytes);
        auto texture =
            read.ok()
                ? Engine::Texture::LoadFromMemory(
                      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                      file.stem().string(), &error)
                : nullptr;
        if (texture)
            faces.push_back(std::move(texture));
        else
            KVTLogger::LogErrorFormat("Card art {0} did not load: {1}", file.string(),
                                      read.ok() ? error : read.Describe());
    }
    return faces;
}

}  // namespace

// Sizes are compared by their diagonals. With 102 x 152 wanted (diagonal about 183), "2x" loses 0,
// "3x" (about 337) loses 154 and "1x" (about 120) loses 3 x 63, about 188, so oversized "3x" art
// beats "1x".
int KVTCardLayoutDefinition::GetValueOfMatch() const {
    float size = Length(customCardWidthHeight);
    // A custom size under one pixel counts as unset; a folder with no known prefix then keeps its
    // near-zero size and scores as far too small.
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
    // The subtraction is done in double because a float can't hold 2147483647 exactly.
    return static_cast<int>(2147483647.0 - std::nearbyint(static_cast<double>(d)));
}

template <typename T>
bool KVTLayoutResourceDefinitionOf<T>::IsOptionAvailableForDeviceType() const {
    // Without a layout the base class decides alone; with one, an empty definition list makes the
    // option unavailable.
    const UI::KVTLayout* layout = CurrentLayout();
    if (layout == nullptr) return KVTResourceDefinition::IsOptionAvailableForDeviceType();
    for (const auto& d : definitions)
        if (UI::KVTLayout::IsMatch(&d.targetLayout, layout))
            return KVTResourceDefinition::IsOptionAvailableForDeviceType();
    return false;
}

template <typename T>
std::string KVTLayoutResourceDefinitionOf<T>::GetRelativeAssetBundlePath() const {
    // A default layout stands in when there is no current one, so matching still gets a non-null
    // pointer.
    UI::KVTLayout any;
    const UI::KVTLayout* layout = CurrentLayout();
    const T* chosen = GetLayoutForType(layout ? layout : &any);
    if (chosen == nullptr) return assetBundleName;
    return (std::filesystem::path(chosen->layoutSubFolder) / assetBundleName).generic_string();
}

// The template bodies live in this source file, so each layout type used elsewhere needs an
// instantiation here or linking fails.
template class KVTLayoutResourceDefinitionOf<KVTCardLayoutDefinition>;
template class KVTLayoutResourceDefinitionOf<KVTShadowLayoutDefinition>;
template class KVTLayoutResourceDefinitionOf<KVTResourceDimensionDefinition>;

std::vector<std::shared_ptr<Engine::Texture>> KVTCardFaceDefinition::LoadAllCardFaces(
    const std::filesystem::path& artRoot) const {
    const std::filesystem::path folder = artRoot / GetRelativeAssetBundlePath();
    std::vector<std::filesystem::path> files;
    // A missing folder sets ec instead of throwing, and the result is simply an empty list.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().extension() == ".png") files.push_back(it->path());
    // Directory order is unspecified, so sorting makes the result repeatable. The order is
    // textual: "s10.png" comes before "s2.png".
    std::sort(files.begin(), files.end());
    std::vector<std::shared_ptr<Engine::Texture>> faces;
    for (const std::filesystem::path& file : files) {
        std::string error;
        if (auto texture = Engine::Texture::LoadFile(file, &error)) {
            texture->SetName(file.stem().string());
            faces.push_back(std::move(texture));
        } else {
            KVTLogger::LogErrorFormat("Card art {0} did not load: {1}", file.string(), error);
        }
    }
    // Without image files, a set whose faces are stored as raw bytes.
    if (faces.empty()) faces = LoadCardFacesFromBytes(folder);
    if (faces.empty()) KVTLogger::LogErrorFormat("No card faces in {0}", folder.string());
    return faces;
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

bool KVTBackgroundDefinition::RotateBackgroundIfNeeded(float width, float height,
                                                       Engine::Transform& transform) const {
    const bool turn = ShouldRotate(width, height);
    transform.SetLocalRotation(turn ? Engine::Quaternion::Euler(0.0f, 0.0f, -90.0f)
                                    : Engine::Quaternion::Identity());
    return turn;
}

// Crop example with scales 1 and offsets 0: aspect 2 gives a rectangle of width 1 and height 0.5,
// at y 0 for Bottom and 0.5 for Top. Aspect 0.5 gives width 0.5 and height 1, at x 0.25 for
// Center.
Engine::Rect KVTBackgroundDefinition::GetUVRectForBackgroundAspectRatio(BgScaleMode mode,
                                                                        float a) const {
    if (mode == BgScaleMode::ScaleToFit) return {0, 0, 1, 1};
    const float h = GetPortraitCropOffset(), v = GetLandscapeCropOffset();
    if (a > 1) {
        const float width = 1 / xScaleLandscape, height = 1 / (yScaleLandscape * a);
        // The justification picks a share of the unused margin, and the crop offset shifts that
        // share.
        return {(1 - width) * (xCropPercentOffsetLandscape + h),
                (1 - height) * (yCropPercentOffsetLandscape + v), width, height};
    }
    // A square view, aspect exactly 1, also uses the portrait values.
    const float width = a / xScalePortrait, height = 1 / yScalePortrait;
    return {(1 - width) * (xCropPercentOffsetPortrait + h),
            (1 - height) * (yCropPercentOffsetPortrait + v), width, height};
}

}  // namespace KVT::Common
