#pragma once
// One app of the Gallion edition's fixed cross-promotion list: its title,
// icon, store id and a store link per entry point (the popup, the results
// tray). Read from the edition's configuration asset.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Texture;
class World;
}  // namespace Engine

namespace KVT::CrossPromotion {

struct KVTGallionCrossPromoSpotData {
    enum class GallionCrossPromoEntryPoint : int { Popup = 0, ResultsTray = 1 };

    std::string appTitle;
    // The icon's picture below the resources root; empty: none set.
    std::string appIconResourceDefinition;
    std::string popupURL;
    std::string resultsTrayURL;
    std::int64_t appleStoreID = 0;

    // A store id, a title that is not blank and an icon.
    bool IsValid() const;
    // The icon loaded from the resources; none without one.
    std::shared_ptr<Engine::Texture> GetImageTexture(Engine::World& world) const;
    virtual const std::string& GetAppTitle() const { return appTitle; }
    std::int64_t GetAppStoreID() const { return appleStoreID; }
    // Opens the entry point's link; a blank one logs "App Store URL not
    // defined for Gallion Cross Promo entry point {0}" and opens nothing.
    bool OpenStorePageBrowser(GallionCrossPromoEntryPoint entryPoint) const;
    // Opens the platform's store page of the store id.
    bool OpenStorePageOverlay() const;
    static const char* EntryPointName(GallionCrossPromoEntryPoint entryPoint);

    virtual ~KVTGallionCrossPromoSpotData() = default;
};

}  // namespace KVT::CrossPromotion
