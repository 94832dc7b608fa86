/*
 * Keeps one save store, data folder, HTTP client and set of recorders for a whole test, while
 * Start() replaces the manager built on them, so Save() followed by Start() stands for an app
 * restart. Replies are handled on the test's own thread, when PumpUntil() or Settle() updates the
 * client. Time for the manager is the `clock` field, which moves only when a test sets it, while
 * the waits here run on the real steady clock. A test usually begins with InstallManifest(), which
 * runs a fetching start and a reading start, and then takes its objects from Definition().
 */
#pragma once
// The downloadable-content manager as the app runs it, against a loopback
// server: the HTTP client, the REST layer and the image transfers over it,
// recorders of the ad manager (its params), the UI (message boxes) and
// analytics, a save store kept across starts, a data folder of the test's
// own and a hand-driven real-time clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "content/images/KVTHttpWebImageTransfers.h"
#include "content/images/KVTWebImageCache.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "services/remoteconfig/dlc/KVTDynamicContentManager.h"
#include "services/remoteconfig/dlc/tests/DlcServer.h"
#include "services/rest/KVTNetworkingManager.h"

namespace DlcTest {

namespace fs = std::filesystem;
using KVT::DynamicContent::KVTDynamicContentManager;
using Json = nlohmann::json;

// A small picture of one colour, as PNG bytes.
inline std::string Png(int size = 4) {
    Engine::Texture texture(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) texture.SetPixel(x, y, {40, 90, 200, 255});
    const auto bytes = texture.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

// Real PNG bytes matter here: a 200 reply whose body is no picture counts as a failed download.
inline Reply Picture() {
    return Reply{200, Png(), "image/png"};
}

class DlcFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown keeps the folder of a failed test, so a repeat of that test in the same process
        // would otherwise start on its leftovers.
        fs::remove_all(root);
        fs::create_directories(data);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        // Built once per test and not by Start(), so the options object outlives each manager that
        // fills it.
        options = std::make_shared<KVT::Common::KVTCustomizationOptions>(data);
        errorListener = KVT::Common::KVTLogger::AddErrorListener(
            [this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override {
        // The manager goes first, while the analytics recorder and the error listener are still
        // registered, so whatever its destructor logs or reports still lands in them.
        manager.reset();
        KVT::Common::KVTLogger::RemoveErrorListener(errorListener);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        // The time source is static and would carry over into the next test if one had set it.
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        if (!HasFailure()) fs::remove_all(root);
    }

    // One start of the app: created, its stored values loaded, first update.
    KVTDynamicContentManager& Start() {
        // Assigning the new manager directly would construct it while the old one still lived; the
        // reset keeps two from existing at once.
        manager.reset();
        manager = std::make_unique<KVTDynamicContentManager>(data, transfers);
        auto& s = manager->services;
        // The lambdas read the fixture's fields at each call, so a test can change the clock or
        // the picker state in the middle of a start.
        s.realTimeSinceStart = [this] { return clock; };
        s.customizationOptions = [this] { return options.get(); };
        s.currentBackgroundId = [this] { return currentBackground; };
        // The space, slash and plus in these values need URL encoding, which the request test
        // relies on.
        s.deviceId = [] { return std::string("dev id/1"); };
        s.deviceModel = [] { return std::string("Model X"); };
        s.eventCollectionUserId = [] { return std::string("td+7"); };
        s.isPickerShowing = [this] { return pickerShowing; };
        s.openBackgroundsPicker = [this](std::int32_t id) { pickerOpenedAt.push_back(id); };
        manager->LoadMyData(store);
        manager->DoFirstUpdate();
        return *manager;
    }
    // The app's save of the manager's values.
    void Save() { manager->SaveMyData(store); }

    // Only fills the recorder's params. The manager acts on them at ads.NotifyAdParamsReceived(),
    // or at a Start() once params have been received, and asks again only when something such as
    // the refresh id has changed.
    void Endpoint(const std::string& path, const std::string& secret = "salt",
                  const std::string& refreshId = "r1") {
        ads.adParams[KVTDynamicContentManager::AD_PARAM_DLC_MANIFEST_URL] = server.Url(path);
        ads.adParams[KVTDynamicContentManager::AD_PARAM_DLC_MANIFEST_SECRET] = secret;
        ads.adParams[KVTDynamicContentManager::AD_PARAM_DLC_MANIFEST_REFRESH_ID] = refreshId;
    }

    // Runs the frame loop's reply step until `done` holds (false after 30 s).
    template <typename Pred>
    bool PumpUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // The condition is tested before the deadline and before the first update, so one that
        // already holds returns true without pumping.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Until every transfer has answered.
    bool Settle() {
        // The update inside the predicate makes sure at least one runs, since PumpUntil() tests
        // before it pumps.
        return PumpUntil([this] {
            client.Update();
            return client.PendingCount() == 0;
        });
    }

    // A background entry of the manifest served with its pictures.
    Json Background(int id, const std::string& name, bool active = true) {
        const std::string thumb = "/img/" + name + "_thumb.png";
        const std::string main = "/img/" + name + ".png";
        // Set() replaces an earlier reply, so a test that wants this picture to fail sets the same
        // path again after this call.
        server.Set(thumb, Picture());
        server.Set(main, Picture());
        return Json{
            {"name", name},
            {"uniqueId", id},
            {"thumbnailImage", server.Url(thumb)},
            {"isActive", active},
            {"displayOrder", 100 + id},
            {"mainAsset", {{"asset1x", server.Url(main)}}},
            {"scaleMode", "ScaleToFit"},
            {"rotationMode", "1"},
            {"portraitCropMode", "Right"},
            {"cropPortrait", {{"xOffset", 0.25}, {"yOffset", 0.5}, {"xScale", 2}, {"yScale", 3}}},
            {"landscapeCropMode", "Top"},
            {"cropLandscape", {{"xOffset", 1}, {"yOffset", 2}, {"xScale", 4}, {"yScale", 5}}},
            {"extra", "ignored"}};
    }
    // The window is fixed to June 2027 in UTC, whatever the machine's clock says.
    Json Promo(const std::string& id, std::vector<int> targets, bool badge = true) {
        const std::string image = "/img/promo_" + id + ".png";
        server.Set(image, Picture());
        return Json{{"promoId", id},
                    {"popupMinDate", "2027-06-01T00:00:00Z"},
                    {"popupMaxDate", "2027-06-30T23:59:59Z"},
                    {"popupTitle", "New tables " + id},
                    {"popupBody", "Come and see"},
                    {"popupImage", server.Url(image)},
                    {"badgeSettings", badge},
                    {"targetBackgrounds", targets}};
    }

    // The manifest served and fetched in a first start, then read in a second.
    void InstallManifest(const Json& manifest) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        server.Set("/manifest", Reply{200, manifest.dump(), "application/json"});
        Endpoint("/manifest");
        Start();
        ads.NotifyAdParamsReceived();
        ASSERT_TRUE(PumpUntil([this] { return fs::exists(manager->manifestPath()); }));
        ASSERT_TRUE(Settle());
        Save();
        Start();
        ASSERT_TRUE(Settle());
    }

    // Searches the manager's whole list, inactive entries included, and gives null for an unknown
    // id. The result belongs to the current start; after another Start() it has to be fetched
    // again.
    std::shared_ptr<KVT::DynamicContent::KVTDynamicContentBackgroundDefinition> Definition(int id) {
        for (const auto& d : manager->dynamicBackgrounds())
            if (d->UniqueId() == id) return d;
        return nullptr;
    }

    fs::path root = fs::temp_directory_path() /
                    ("dlc-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = root / "data";
    // Members are destroyed in reverse order, so the manager goes before the transfers, these
    // before the client they refer to, and the client before the server.
    DlcServer server;
    Engine::Net::HttpClient client;
    KVT::Common::KVTNetworkingManager net{&client};
    KVT::Common::KVTHttpWebImageTransfers transfers{client};
    KVT::Testing::RecordingAdManager ads;
    KVT::Testing::RecordingUIManager ui;
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Common::KVTDictionaryStorage store;
    std::shared_ptr<KVT::Common::KVTCustomizationOptions> options;
    double clock = 0;
    std::int32_t currentBackground = 0;
    bool pickerShowing = false;
    std::vector<std::int32_t> pickerOpenedAt;
    std::vector<std::string> errors;
    KVT::Common::KVTLogger::ListenerId errorListener = 0;
    std::unique_ptr<KVTDynamicContentManager> manager;
};

}  // namespace DlcTest
