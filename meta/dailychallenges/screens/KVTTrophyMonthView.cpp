/*
 * Shows one month's trophy by fetching its sprites from an asset bundle, then applying a colour
 * material, a tint and a scale. Control runs through LoadTrophy, called by an owner or by
 * OnEnabled when the load mode allows it; it compares the request with the stored month and colour
 * to skip work already done. Bundle and folder names depend on _currMonth and on whether seasonal
 * icons are on, so the month has to be stored before a sprite is fetched. Fetched assets are held
 * in loadedAssets until CleanupMemory runs, on a month change or on destruction.
 */
#include "meta/dailychallenges/screens/KVTTrophyMonthView.h"

#include <array>

#include <nlohmann/json.hpp>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "content/localization/KVTLocalization.h"
#include "engine/ui/RectTransform.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"

namespace KVT::DailyChallenges {

namespace {

using Common::KVTDailyChallengeTrophyType;
using Common::KVTLogger;
using Content::KVTLocalization;
using Key = Content::LocKey::KVT;

constexpr std::array<const char*, 12> kAbbreviations = {"jan", "feb", "mar", "apr", "may", "jun",
                                                        "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr std::array<const char*, 12> kFolders = {"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};

// Chooses between monthly and default art for both name lookups below. The range check also keeps
// month - 1 inside the twelve-entry tables: month 12 reads index 11, while 0 or 13 gives false and
// the callers use their default name without indexing. A null manager counts as seasonal icons
// off.
bool Seasonal(int month) {
    const auto* dc = Common::KVTDailyChallengesManager::instance();
    return dc && dc->useSeasonalTrophyIcons() && month >= 1 && month <= 12;
}

// Takes a plain int so that both converters, which switch over different enums, can share it. The
// logged number is therefore a KVTDailyChallengeTrophyType or a TrophyImages value, depending on
// the caller.
void LogUnconvertible(int value) {
    KVTLogger::LogErrorFormat("Unable to convert KVTDailyChallengeTrophyType {0}",
                              std::to_string(value));
}

}  // namespace

// "currMonth" and "currTrophyColor" fill the same members that LoadTrophy later uses as its record
// of what is on show. firstLoad is what keeps these configured values from passing for art already
// loaded.
void KVTTrophyMonthView::DescribeFields(Engine::FieldTable<KVTTrophyMonthView>& t) {
    t.Field("data", &KVTTrophyMonthView::data)
        .Field("disabledTint", &KVTTrophyMonthView::disabledTint)
        .Field("disabledScale", &KVTTrophyMonthView::disabledScale)
        .Field("trophyBG", &KVTTrophyMonthView::trophyBG)
        .Field("wreathLeft", &KVTTrophyMonthView::wreathLeft)
        .Field("wreathRight", &KVTTrophyMonthView::wreathRight)
        .Field("crownTop", &KVTTrophyMonthView::crownTop)
        .Field("trophyMain", &KVTTrophyMonthView::trophyMain)
        .Field("currMonth", &KVTTrophyMonthView::_currMonth)
        .Field("currTrophyColor", &KVTTrophyMonthView::currTrophyColor)
        .Field("loadModeType", &KVTTrophyMonthView::loadModeType);
}

// None takes the default branch too and is logged, so a caller that may hold None must filter it
// out first if it wants no log entry.
KVTTrophyMonthView::TrophyType KVTTrophyMonthView::ConvertTrophyTypeToViewType(
    KVTDailyChallengeTrophyType type) {
    switch (type) {
        case KVTDailyChallengeTrophyType::Bronze:
            return TrophyType::Bronze;
        case KVTDailyChallengeTrophyType::Silver:
            return TrophyType::Silver;
        case KVTDailyChallengeTrophyType::Gold:
            return TrophyType::Gold;
        default:
            LogUnconvertible(static_cast<int>(type));
            return TrophyType::Invalid;
    }
}

// The tile and the overview both handle None and SelectedNone before they call this, since those
// pictures have no view colour and would be logged as errors.
KVTTrophyMonthView::TrophyType KVTTrophyMonthView::ConvertTrophyImageToViewTime(
    TrophyImages image) {
    switch (image) {
        case TrophyImages::Bronze:
            return TrophyType::Bronze;
        case TrophyImages::Silver:
            return TrophyType::Silver;
        case TrophyImages::Gold:
            return TrophyType::Gold;
        default:
            LogUnconvertible(static_cast<int>(image));
            return TrophyType::Invalid;
    }
}

std::string KVTTrophyMonthView::GetNameForTrophyType(TrophyType type) {
    switch (type) {
        case TrophyType::Bronze:
            return KVTLocalization::Get(Key::TROPHY_COLOR_BRONZE);
        case TrophyType::Silver:
            return KVTLocalization::Get(Key::TROPHY_COLOR_SILVER);
        case TrophyType::Gold:
            return KVTLocalization::Get(Key::TROPHY_COLOR_GOLD);
        default:
            KVTLogger::LogErrorFormat("Unable to get localization key for TrophyType {0}.",
                                      std::to_string(static_cast<int>(type)));
            return {};
    }
}

// The seasonal setting is read on each call, so month 3 gives "mar" or "def" by its state at that
// moment. Art already loaded stays as it is until the next reload.
std::string KVTTrophyMonthView::GetTrophyImageMonthAbbreviation(int month) {
    return Seasonal(month) ? kAbbreviations[static_cast<std::size_t>(month - 1)] : "def";
}

// Has to agree with the abbreviation, as one asset lookup uses both: for month 3 the bundle path
// is built with "mar" and the asset path with "March", or with "def" and "Default". Sharing
// Seasonal keeps the two in step.
std::string KVTTrophyMonthView::GetMonthFoldername(int month) {
    return Seasonal(month) ? kFolders[static_cast<std::size_t>(month - 1)] : "Default";
}

std::string KVTTrophyMonthView::GetRelativeAssetBundlePathForCurrentMonth() const {
    return Extensions::SafeFormat(data.assetBundlePathFormat,
                                  GetTrophyImageMonthAbbreviation(_currMonth));
}

// Works in three steps: art if the month differs, material if the colour differs, then tint, scale
// and wreath visibility on each call. After LoadTrophy(3, Gold, true, false), a call with (3,
// Gold, true, true) loads nothing and just applies the disabled look.
void KVTTrophyMonthView::LoadTrophy(int month, TrophyType trophyColor, bool withWreath,
                                    bool isDisabled) {
    if (firstLoad || month != _currMonth) {
        const std::string abbreviation = GetTrophyImageMonthAbbreviation(month);
        CleanupMemory();
        // Must precede the sprite loads: LoadSpriteIntoUIImage takes the folder and bundle from
        // _currMonth, not from a parameter. Set later, it would pair the new month's file names
        // with the old month's bundle.
        _currMonth = month;
        LoadSpriteIntoUIImage(trophyMain.Get(),
                              Extensions::SafeFormat(data.trophyFormat, abbreviation));
        // The crown is loaded along with the wreath, so a view that lacks either wreath half gets
        // no crown sprite even if crownTop is set.
        if (HasWreath()) {
            const std::string wreath = Extensions::SafeFormat(data.wreathFormat, abbreviation);
            LoadSpriteIntoUIImage(wreathLeft.Get(), wreath);
            LoadSpriteIntoUIImage(wreathRight.Get(), wreath);
            LoadSpriteIntoUIImage(crownTop.Get(),
                                  Extensions::SafeFormat(data.crownFormat, abbreviation));
        }
    }
    if (firstLoad || trophyColor != currTrophyColor) {
        currTrophyColor = trophyColor;
        // Silver is the fallback: Invalid gets the silver material as well.
        const auto& material = trophyColor == TrophyType::Gold     ? data.goldMaterial
                               : trophyColor == TrophyType::Bronze ? data.bronzeMaterial
                                                                   : data.silverMaterial;
        // Null entries stand for images that are unset or belong to an incomplete wreath, and the
        // loop skips them. trophyBG is left out, so the glow keeps its own material.
        for (auto* image :
             {trophyMain.Get(), HasWreath() ? wreathLeft.Get() : nullptr,
              HasWreath() ? wreathRight.Get() : nullptr, HasWreath() ? crownTop.Get() : nullptr})
            if (image) image->SetMaterial(material);
    }
    _isDisabled = isDisabled;
    const Engine::Color tint = isDisabled ? disabledTint : Engine::Color(1, 1, 1, 1);
    auto& transform = GetObject().GetTransform();
    // The authored scale is captured once, before this method first changes it. Reading it again
    // later would compound the shrink: with a scale of 2 and a disabledScale of 0.5, disabling
    // gives 1 each time, not 1 and then 0.5.
    if (firstLoad) {
        const Engine::Vector3 s = transform.LocalScale();
        initialScale = {s.x, s.y};
    }
    const Engine::Vector2 scale = isDisabled ? Engine::Vector2(initialScale.x * disabledScale.x,
                                                               initialScale.y * disabledScale.y)
                                             : initialScale;
    transform.SetLocalScale({scale.x, scale.y, 0});
    if (auto* main = trophyMain.Get()) main->SetColor(tint);
    if (HasWreath()) {
        // trophyBG is shown, hidden and tinted together with the wreath and crown, although
        // HasWreath looks at the two wreath halves alone.
        for (auto* image : {wreathLeft.Get(), wreathRight.Get(), trophyBG.Get(), crownTop.Get()}) {
            if (!image) continue;
            image->GetObject().SetActive(withWreath);
            image->SetColor(tint);
        }
        // Recorded for OnEnabled, which passes it back in. A view without both halves keeps its
        // former value, whatever withWreath says.
        _wreathVisible = withWreath;
    }
    // Cleared last because the art, material and scale steps above all test it.
    firstLoad = false;
}

// On any failure the image keeps the sprite and size it had, and nothing is added to loadedAssets.
void KVTTrophyMonthView::LoadSpriteIntoUIImage(Engine::UI::Image* image,
                                               const std::string& imagePath) {
    if (imagePath.empty()) {
        KVTLogger::LogError("Unable to load asset, asset path is empty");
        return;
    }
    const std::string assetPath = Extensions::SafeFormat(data.engineAssetDirectoryFormatPath,
                                                         GetMonthFoldername(_currMonth), imagePath);
    const std::string bundlePath = GetRelativeAssetBundlePathForCurrentMonth();
    auto loaded =
        Assets::KVTAssetBundleAssetLoader::LoadAsset<Engine::Sprite>(bundlePath, assetPath);
    if (!loaded || !loaded->asset()) {
        KVTLogger::LogErrorFormat("Unable to load asset: {0} out of asset bundle {1}", assetPath,
                                  bundlePath);
        // A loaded handle without a sprite is released here, because it will not reach
        // loadedAssets and CleanupMemory would not find it.
        if (loaded) loaded->Unload();
        return;
    }
    if (image) {
        image->SetSprite(*loaded->asset());
        // Resizes the rectangle to the sprite's own size, so months with differently sized art are
        // not stretched to fit the last one.
        if (auto* rect = Engine::UI::RectTransform::Of(image->GetObject()))
            rect->SetSizeDelta(loaded->asset()->Size());
    }
    // Kept even when image is null, so that CleanupMemory still unloads it. The move comes last,
    // since loaded is empty afterwards.
    loadedAssets.push_back(std::move(loaded));
}

// Unloads through the raw pointers while the list still owns them, then drops the owners. A second
// call finds an empty list and does nothing.
void KVTTrophyMonthView::CleanupMemory() {
    for (auto& asset : loadedAssets) Assets::KVTAssetExtensions::UnloadSafely(asset.get());
    loadedAssets.clear();
}

void KVTTrophyMonthView::OnEnabled() {
    // In Script mode nothing appears until some other code calls LoadTrophy.
    if (loadModeType == PlayModeLoadMode::Script) return;
    if (loadModeType == PlayModeLoadMode::LoadConfigWithCurrentMonthOnEnable)
        _currMonth = Common::KVTDateTime::Now().Month();
    // The first load takes the month as given; a later one reloads only on change.
    LoadTrophy(_currMonth, currTrophyColor, _wreathVisible, _isDisabled);
}

void KVTTrophyMonthView::OnDestroyed() {
    CleanupMemory();
}

}  // namespace KVT::DailyChallenges

namespace Engine {

// Keys are optional: one that is absent leaves its member as it was. On a value that is not an
// object, contains() is false for each name, so no member is changed.
void ReadValue(const nlohmann::json& j, KVT::DailyChallenges::KVTTrophyMonthViewData& out,
               FieldReadContext& c) {
    if (!j.is_object()) c.Fail("the trophy view's data is an object");
    auto text = [&](const char* name, std::string& to) {
        if (j.contains(name)) ReadValue(j.at(name), to, c);
    };
    auto material = [&](const char* name, std::shared_ptr<Material>& to) {
        if (j.contains(name)) ReadValue(j.at(name), to, c);
    };
    material("bronzeMaterial", out.bronzeMaterial);
    material("silverMaterial", out.silverMaterial);
    material("goldMaterial", out.goldMaterial);
    text("assetBundlePathFormat", out.assetBundlePathFormat);
    text("crownFormat", out.crownFormat);
    text("wreathFormat", out.wreathFormat);
    text("trophyFormat", out.trophyFormat);
    text("engineAssetDirectoryFormatPath", out.engineAssetDirectoryFormatPath);
}

}  // namespace Engine
