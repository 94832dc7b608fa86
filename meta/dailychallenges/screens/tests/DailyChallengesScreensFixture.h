#pragma once
// The daily challenges' screens on the real templates under assets/: a UI
// world with the controls' and the screens' types, a test daily challenges
// manager with its month themes, the server time a test moves, the month
// trophies' default bundle from the art tool, and offscreen renders written
// when DAILY_SHOTS names a folder.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"
#include "foundations/time/KVTITimeProvider.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesScreensTypes.h"
#include "meta/dailychallenges/tests/DailyChallengesTestSupport.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace DailyChallengesScreensTest {

using DailyChallengesTest::DateTime;
using DailyChallengesTest::Status;

template <typename Manager = DailyChallengesTest::TestDailyChallenges>
struct BasicFixture : ControlsTest::ControlsFixture {
    explicit BasicFixture(int width = 1080, int height = 1920) : ControlsFixture(width, height) {
        if (const char* old = std::getenv("TZ")) savedZone = old;
        setenv("TZ", "UTC", 1);
        tzset();
        Engine::RegisterRenderTypes(world);
        KVT::DailyChallenges::RegisterDailyChallengesScreensTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        previousStreaming = KVT::Assets::KVTAssetBundleAssetLoader::StreamingAssetsPath();
        KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(
            std::filesystem::path(RUMMY_SOURCE_DIR) / "assets");
        for (int m = 1; m <= 12; ++m) {
            KVT::Common::KVTDailyChallengeTheme theme;
            theme._month = m;
            theme._background.assetBundleName = "Images/DailyChallenges/Themes";
            theme._background.resourceName = "month_" + std::to_string(m);
            dc.themes().themes.push_back(theme);
        }
        SetNow(DateTime(2024, 3, 15, 12, 0, 0));
    }
    ~BasicFixture() {
        KVT::Assets::KVTAssetBundleAssetLoader::SetStreamingAssetsPath(previousStreaming);
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
        if (savedZone.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", savedZone.c_str(), 1);
        }
        tzset();
    }
    void SetNow(DateTime local) {
        now = local;
        const DateTime utc = DateTime::SpecifyKind(local, KVT::System::DateTimeKind::Utc);
        KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }
    // The screens' time provider: the fixture's now.
    const KVT::Common::KVTITimeProvider* Clock() const { return &clock; }
    // Marks days of a month solved (on time unless said otherwise).
    void Solve(int year, int month, int fromDay, int toDay,
               Status status = Status::CompletedOnTime) {
        for (int d = fromDay; d <= toDay; ++d)
            dc.archives().SetDataForDay(DateTime(year, month, d), status, 100, 60, 10);
    }
    Engine::Object* Instantiate(const std::string& path) {
        auto t = world.GetResources().Load<Engine::ObjectTemplate>(path);
        return t ? world.Instantiate(*t, canvasObject) : nullptr;
    }
    // Writes the frame as <name>.png into DAILY_SHOTS, when set; answers the frame.
    std::shared_ptr<Engine::Texture> Render(const std::string& name) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        auto frame = std::make_shared<Engine::Texture>(world.GetScreen().Width(),
                                                       world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(*frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("DAILY_SHOTS"))
            frame->SavePng(std::filesystem::path(dir) / (name + ".png"));
        return frame;
    }

    std::string savedZone;
    std::filesystem::path previousStreaming;
    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    Manager dc;
    DateTime now;
    struct FixtureClock : KVT::Common::KVTITimeProvider {
        explicit FixtureClock(const DateTime& n) : now(n) {}
        DateTime currentTime() const override { return now; }
        const DateTime& now;
    } clock{now};
};

using Fixture = BasicFixture<>;

}  // namespace DailyChallengesScreensTest
