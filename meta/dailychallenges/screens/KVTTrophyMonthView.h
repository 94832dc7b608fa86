#pragma once
// One month's trophy: the trophy picture, optionally framed by two wreath
// halves, a glow and a crown, loaded per month from an asset bundle and
// coloured by a material per trophy colour. Switching colour or the disabled
// look keeps the loaded art; only another month reloads it.
//
// Data fields: "data" ({"bronzeMaterial", "silverMaterial", "goldMaterial":
// material resources; "assetBundlePathFormat", "crownFormat",
// "wreathFormat", "trophyFormat", "engineAssetDirectoryFormatPath"}),
// "disabledTint", "disabledScale", "trophyBG", "wreathLeft", "wreathRight",
// "crownTop", "trophyMain" (Image ids), "currMonth" (1 to 12),
// "currTrophyColor" (0 to 3), "loadModeType" (0 to 2).
#include <memory>
#include <string>
#include <vector>

#include "content/assets/KVTAsset.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/base/services/KVTDailyChallengeTrophyType.h"
#include "meta/dailychallenges/screens/KVTTrophyImages.h"

namespace KVT::DailyChallenges {

struct KVTTrophyMonthViewData {
    std::shared_ptr<Engine::Material> bronzeMaterial, silverMaterial, goldMaterial;
    std::string assetBundlePathFormat, crownFormat, wreathFormat, trophyFormat,
        engineAssetDirectoryFormatPath;
};

class KVTTrophyMonthView : public Engine::Component {
public:
    enum class TrophyType { Invalid = 0, Bronze = 1, Silver = 2, Gold = 3 };
    enum class PlayModeLoadMode {
        Script = 0,
        LoadConfigOnEnable = 1,
        LoadConfigWithCurrentMonthOnEnable = 2
    };

    static void DescribeFields(Engine::FieldTable<KVTTrophyMonthView>& t);

    // Logs "Unable to convert KVTDailyChallengeTrophyType {0}" and gives
    // Invalid for anything but Bronze, Silver and Gold.
    static TrophyType ConvertTrophyTypeToViewType(Common::KVTDailyChallengeTrophyType type);
    static TrophyType ConvertTrophyImageToViewTime(TrophyImages image);
    // The colour's name; logs and gives "" for Invalid.
    static std::string GetNameForTrophyType(TrophyType type);
    // "jan".."dec" and "January".."December" with seasonal icons on (a
    // daily challenges manager must exist), else "def" and "Default".
    static std::string GetTrophyImageMonthAbbreviation(int month);
    static std::string GetMonthFoldername(int month);

    void LoadTrophy(int month, TrophyType trophyColor, bool withWreath, bool isDisabled);
    void CleanupMemory();
    bool HasWreath() const { return wreathLeft && wreathRight; }
    std::string GetRelativeAssetBundlePathForCurrentMonth() const;
    void LoadSpriteIntoUIImage(Engine::UI::Image* image, const std::string& imagePath);

    int loadedMonth() const { return _currMonth; }
    bool wreathVisible() const { return _wreathVisible; }
    bool isDisabled() const { return _isDisabled; }
    TrophyType trophyColor() const { return currTrophyColor; }
    std::size_t loadedAssetCount() const { return loadedAssets.size(); }

    KVTTrophyMonthViewData data;
    Engine::Color disabledTint{0.3f, 0.3f, 0.3f, 1};
    Engine::Vector2 disabledScale{1, 1};
    Engine::Handle<Engine::UI::Image> trophyBG, wreathLeft, wreathRight, crownTop, trophyMain;
    int _currMonth = 1;
    bool _wreathVisible = false;
    bool _isDisabled = false;
    TrophyType currTrophyColor = TrophyType::Invalid;
    PlayModeLoadMode loadModeType = PlayModeLoadMode::Script;
    bool firstLoad = true;
    Engine::Vector2 initialScale{1, 1};

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    std::vector<std::unique_ptr<Assets::KVTAsset<Engine::Sprite>>> loadedAssets;
};

}  // namespace KVT::DailyChallenges

namespace Engine {
void ReadValue(const nlohmann::json& j, KVT::DailyChallenges::KVTTrophyMonthViewData& out,
               FieldReadContext& c);
}
