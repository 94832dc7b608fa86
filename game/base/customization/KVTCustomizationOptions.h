#pragma once
// The choices the player dresses the table with: card faces, backs, table
// backgrounds, card-spot backgrounds and shadows, with id lookups that fall
// back to a default, the dark-mode trio, and two entries made from the
// player's own photos (a card back and a background) that count only while
// their files exist. The lists are data: the content layer fills them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCustomizationOptions : public KVTISaveable {
public:
    struct KVTDarkModeDefinition {
        bool darkModeAvailable = false;
        std::int32_t darkModeCardFaceID = 0;
        std::int32_t darkModeCardBackID = 0;
        std::int32_t darkModeBackgroundID = 0;
    };

    explicit KVTCustomizationOptions(std::filesystem::path persistentDataPath);
    virtual ~KVTCustomizationOptions() = default;

    // Builds the lists every lookup and picker uses: the sources, and the
    // custom card back and background at the ends.
    virtual void LoadRuntimeDefinitions();
    virtual bool IsCustomBackgroundImageSelectionEnabled() const {
        return customBackgroundImageSelectionEnabled;
    }
    virtual bool IsCustomCardBackImageSelectionEnabled() const {
        return customCardBackImageSelectionEnabled;
    }
    // A saveable that keeps nothing in the save store: the choices shown are
    // the game logic's to save.
    void SaveMyData(KVTIStorageWriter&) override {}
    void LoadMyData(KVTIStorageReader&) override {}

    const auto& GetCustomizationCardFaces() const { return runTimeCardFaces; }
    const auto& GetCustomizationCardBacks() const { return runTimeCardBacks; }
    const auto& GetCustomizationBackgrounds() const { return runTimeBackgrounds; }
    const auto& GetShadowDefinitions() const { return cardShadows; }
    const auto& GetCardSpotBackgrounds() const { return cardspotBackgrounds; }

    std::shared_ptr<KVTCardFaceDefinition> GetCardFaceForId(std::int32_t id) const;
    std::shared_ptr<KVTCardBackDefinition> GetCardBackForId(std::int32_t id) const;
    std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForId(std::int32_t id) const;
    std::shared_ptr<KVTCardStackBackgroundDefinition> GetCardSpotBackgroundForId(
        std::int32_t id) const;
    std::shared_ptr<KVTCardFaceDefinition> GetCardFaceForIdOrDefault(std::int32_t id) const;
    std::shared_ptr<KVTCardBackDefinition> GetCardBackForIdOrDefault(std::int32_t id) const;
    std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForIdOrDefault(std::int32_t id) const;
    std::shared_ptr<KVTCardStackBackgroundDefinition> GetCardSpotBackgroundForIdOrDefault(
        std::int32_t id) const;
    std::shared_ptr<KVTCardBackDefinition> GetCustomCardBack() const {
        return GetCardBackForIdOrDefault(INT32_MIN);
    }
    std::shared_ptr<KVTBackgroundDefinition> GetCustomBackground() const {
        return GetBackgroundForIdOrDefault(INT32_MIN);
    }
    std::shared_ptr<KVTCardFaceDefinition> GetCardFaceWithName(const std::string& name) const;

    // Each replaces the background of its id (the first) or is appended.
    void AddDynamicBackgrounds(const std::vector<std::shared_ptr<KVTBackgroundDefinition>>& list);
    void UpdateBackgrounds(std::vector<std::shared_ptr<KVTBackgroundDefinition>> list) {
        backgrounds = std::move(list);
    }
    void UpdateCardFaces(std::vector<std::shared_ptr<KVTCardFaceDefinition>> list) {
        cardFaces = std::move(list);
    }
    void UpdateCardBacks(std::vector<std::shared_ptr<KVTCardBackDefinition>> list) {
        cardBacks = std::move(list);
    }

    bool IsDarkModeAvailable() const { return darkModeDefinition.darkModeAvailable; }
    std::shared_ptr<KVTCardFaceDefinition> GetDarkModeCardFaceDefinition() const;
    std::shared_ptr<KVTCardBackDefinition> GetDarkModeCardBackDefinition() const;
    std::shared_ptr<KVTBackgroundDefinition> GetDarkModeBackgroundDefinition() const;
    bool IsResourceDefinitionForDarkMode(const KVTResourceDefinition* definition) const;

    std::vector<std::shared_ptr<KVTCardFaceDefinition>> cardFaces;
    bool reverseCardFaceOrder = false;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> cardBacks;
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> backgrounds;
    std::vector<std::shared_ptr<KVTCardStackBackgroundDefinition>> cardspotBackgrounds;
    std::vector<std::shared_ptr<KVTCardShadowDefinition>> cardShadows;
    bool customBackgroundImageSelectionEnabled = true;
    bool customCardBackImageSelectionEnabled = true;
    KVTDarkModeDefinition darkModeDefinition;
    // The icon of the settings menu's badge-collection entry in place of the
    // menu's own (none: the menu's).
    std::optional<Engine::Sprite> badgeSettingsMenuIconOverride;

    std::vector<std::shared_ptr<KVTCardFaceDefinition>> runTimeCardFaces;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> runTimeCardBacks;
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> runTimeBackgrounds;

private:
    std::filesystem::path folder_;
};

}  // namespace KVT::Common
