#pragma once
// The customization choices the table shows: card faces, card backs, card
// shadows and table backgrounds, each a resource definition with an id, a
// name and where its art lives. Card art exists at several resolutions; a
// card definition lists one layout definition per art folder ("1x", "2x",
// "3x") and picks the one that suits the screen and the card size in pixels.
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/KVTResourceDefinition.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/base/services/KVTCardAssetNameList.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Resources;
class Texture;
class Transform;
}  // namespace Engine

namespace KVT::Common {

// Every definition derives from the one resource definition base of the
// assets library.
using Assets::KVTLayoutOrientation;
using Assets::KVTResourceDefinition;

// One art folder and the layouts it serves (-1 members match anything).
struct KVTLayoutDefinition {
    virtual ~KVTLayoutDefinition() = default;
    std::string layoutSubFolder;
    UI::KVTLayout targetLayout;
    virtual int GetValueOfMatch() const { return 1; }
};

struct KVTCardLayoutDefinition : KVTLayoutDefinition {
    // The card size in pixels of this art; zero for the folder's standard size.
    Engine::Vector2 customCardWidthHeight;
    // The card size in pixels wanted now; the atlas builder sets it before it
    // resolves art paths. Process-wide, main thread only.
    static Engine::Vector2 matchWidthHeight;
    // Highest for an exact size match; art larger than wanted loses one point
    // a pixel of size, art smaller three.
    int GetValueOfMatch() const override;
};

struct KVTShadowLayoutDefinition : KVTLayoutDefinition {
    Engine::Vector2 posOffset;
    // The hole of the shadow frame: insets from the left and the top, width
    // and height, as fractions of the shadow's size.
    Engine::Rect emptyMiddlePercent;
};

// An art folder that also gives the size of the art it holds (a picture made
// for one screen size).
struct KVTResourceDimensionDefinition : KVTLayoutDefinition {
    Engine::Vector2 resourceDimensions;
};

// A definition whose art differs per layout.
template <typename LayoutDefinitionType>
class KVTLayoutResourceDefinitionOf : public KVTResourceDefinition {
public:
    std::vector<LayoutDefinitionType> definitions;

    // The best-scoring definition that serves the layout, the earliest on a
    // tie; the last one when none serves it. Null with no definitions.
    const LayoutDefinitionType* GetLayoutForType(const UI::KVTLayout* layout) const {
        if (definitions.empty()) return nullptr;
        const LayoutDefinitionType* answer = &definitions.back();
        long long best = static_cast<long long>(INT32_MIN);
        for (const auto& d : definitions) {
            if (!UI::KVTLayout::IsMatch(&d.targetLayout, layout)) continue;
            const long long value = d.GetValueOfMatch();
            if (value > best) best = value, answer = &d;
        }
        return answer;
    }
    // With a current layout: some definition must serve it.
    bool IsOptionAvailableForDeviceType() const override;
    // The chosen layout's folder joined with the bundle name.
    std::string GetRelativeAssetBundlePath() const override;
};

// The art of one side of every card.
class KVTCardDefinition : public KVTLayoutResourceDefinitionOf<KVTCardLayoutDefinition> {};
class KVTCardFaceDefinition : public KVTCardDefinition {
public:
    std::shared_ptr<KVTResourceDefinition> Clone() const override {
        return std::make_shared<KVTCardFaceDefinition>(*this);
    }
    // The set prints the four suits in four colours.
    bool is4ColorCardFace = false;
    // Every card of the set as a suit letter and rank ("s1", "h13").
    KVTCardAssetNameList cardList;
    // The resource name (a format, {0} the suit letter, {1} the rank) filled
    // for every card of the list.
    std::vector<std::string> GetResourceFileNames() const override {
        return cardList.GetCardAssetNames(resourceName);
    }
    // Every image of the set's art folder (the relative bundle path under
    // artRoot), in name order, each named after its file; a file that does
    // not decode, or a folder without images, is logged.
    std::vector<std::shared_ptr<Engine::Texture>> LoadAllCardFaces(
        const std::filesystem::path& artRoot) const;
};
class KVTCardBackDefinition : public KVTCardDefinition {
public:
    std::shared_ptr<KVTResourceDefinition> Clone() const override {
        return std::make_shared<KVTCardBackDefinition>(*this);
    }
};
class KVTCustomCardImageDefinition : public KVTCardDefinition {};
class KVTCardShadowDefinition : public KVTLayoutResourceDefinitionOf<KVTShadowLayoutDefinition> {
public:
    std::shared_ptr<KVTResourceDefinition> Clone() const override {
        return std::make_shared<KVTCardShadowDefinition>(*this);
    }
};

// A table background: its image, how it is cropped or stretched to the
// view, and whether it turns in landscape.
class KVTBackgroundDefinition : public KVTResourceDefinition {
public:
    enum class BgScaleMode : std::int32_t { Crop = 0, ScaleToFit = 1 };
    enum class BgRotationMode : std::int32_t { DontRotate = 0, RotateInLandscape = 1 };
    enum class BgPortraitCropMode : std::int32_t { Center = 0, Left = 1, Right = 2 };
    enum class BgLandscapeCropMode : std::int32_t { Bottom = 0, Center = 1, Top = 2 };
    static constexpr int PREVIEW_THUMBNAIL_WIDTH = 256;
    static constexpr int PREVIEW_THUMBNAIL_HEIGHT = 256;

    std::string miniAsset;
    BgScaleMode scaleMode = BgScaleMode::Crop;
    BgRotationMode rotationMode = BgRotationMode::DontRotate;
    BgPortraitCropMode horizontalJustification = BgPortraitCropMode::Center;
    BgLandscapeCropMode verticalJustification = BgLandscapeCropMode::Bottom;
    float xCropPercentOffsetLandscape = 0, yCropPercentOffsetLandscape = 0;
    float xScaleLandscape = 1, yScaleLandscape = 1;
    float xCropPercentOffsetPortrait = 0, yCropPercentOffsetPortrait = 0;
    float xScalePortrait = 1, yScalePortrait = 1;
    Engine::Color backgroundTint = Engine::Color::White();

    std::shared_ptr<KVTResourceDefinition> Clone() const override {
        return std::make_shared<KVTBackgroundDefinition>(*this);
    }
    virtual bool ShouldReloadBackground() const { return false; }
    // The picker's thumbnail, whatever the orientation.
    std::vector<std::string> GetCustomizationUIAssetNames(
        KVTLayoutOrientation /*orientation*/) const override {
        return {miniAsset};
    }
    virtual Engine::Rect GetUVRectForBackground(float width, float height) const {
        return GetUVRectForBackgroundAspectRatio(scaleMode, width / height);
    }
    virtual Engine::Rect GetUVRectForThumbnails(float width, float height) const {
        return GetUVRectForBackgroundAspectRatio(scaleMode, width / height);
    }
    virtual Engine::Rect GetUVRectForThumbnailsAspectRatio(float aspect) const {
        return GetUVRectForBackgroundAspectRatio(scaleMode, aspect);
    }
    float GetPortraitCropOffset() const;
    float GetLandscapeCropOffset() const;
    // The texture rectangle that fills a view of that width / height.
    Engine::Rect GetUVRectForBackgroundAspectRatio(BgScaleMode mode, float aspect) const;
    // Whether the background turns by -90 degrees on a view of that size.
    bool ShouldRotate(float width, float height) const {
        return rotationMode == BgRotationMode::RotateInLandscape && width > height;
    }
    // Turns the transform by -90 degrees about the view axis when the
    // background turns on a view of that size, else takes its turn away;
    // answers whether it turned (width and height then swap for the image).
    bool RotateBackgroundIfNeeded(float width, float height, Engine::Transform& transform) const;
};

// A definition whose assets may differ per layout.
class KVTLayoutResourceDefinition : public KVTResourceDefinition {
public:
    std::vector<std::string> GetResourceFileNames() const override = 0;
    std::vector<std::string> GetCustomizationUIAssetNames(
        KVTLayoutOrientation orientation) const override = 0;
};

}  // namespace KVT::Common
