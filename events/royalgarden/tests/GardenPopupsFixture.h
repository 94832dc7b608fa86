#pragma once
// The garden's popups on their real templates: the garden fixture's UI
// world with the kind placed as a scene places it, three cans a won deal,
// an active event, and the hub's camera and HUD calls recorded.
#include <string>
#include <vector>

#include "events/royalgarden/KVTRoyalGardenExtraCansPromptController.h"
#include "events/royalgarden/KVTRoyalGardenWateringCansEarnedController.h"
#include "events/royalgarden/tests/GardenUiFixture.h"

namespace KVT::Events::RoyalGarden::Testing {

struct GardenPopupsFixture : GardenUiFixture {
    GardenPopupsFixture() {
        PlaceGarden();
        Step();
    }

    void PlaceGarden() {
        auto& m = Place();
        m.defaultCansConfig->defaultWateringCansAwardedPerDeal = 3;
        m.gardenServices.sendBackgroundCameraToBack = [this] { calls.push_back("camera back"); };
        m.gardenServices.bringBackgroundCameraToFront = [this] { calls.push_back("camera front"); };
        m.gardenServices.showHud = [this] { calls.push_back("hud"); };
        m.DoFirstUpdate();
    }
    KVTRoyalGardenEventsManager::InstanceRef Event() const { return manager->activeEvent(); }
    int Badge() const { return Event() ? Event()->GetPlayfieldButtonBadgeNumber() : -1; }

    template <typename Screen>
    Screen* Make(const std::string& path) {
        return KVT::UI::InstantiateMultiLayoutUI<Screen>(*ui, world, path);
    }
    // Frames of 50 ms; each new badge number is kept.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) {
            Step();
            if (badges.empty() || badges.back() != Badge()) badges.push_back(Badge());
        }
    }
    std::vector<std::string> SoundsStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& s : sounds)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    std::vector<int> badges;
};

}  // namespace KVT::Events::RoyalGarden::Testing
