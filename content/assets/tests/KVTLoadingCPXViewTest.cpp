// The loading screen's promotion view: its stored data in the engine's
// preferences (tick-form dates), when it shows, what it shows and how long
// it keeps the screen up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "TestImages.h"
#include "content/assets/KVTLoadingCPXDataStoreAccess.h"
#include "content/assets/KVTLoadingCPXView.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "foundations/time/KVTDateTime.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace KVT::Assets {
namespace {

using Access = KVTLoadingCPXDataStoreAccess;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// Swaps the shared preference store for one in a folder of its own and builds a small template by
// hand, so that a test can store promotions and ask the view to show itself. Members are
// initialised in the order they are declared: folder has to come before prefs and icon, and world
// before the objects made in it.
struct PromotionView : ::testing::Test {
    // Read while the fixture is being built, before SetUp installs the test's own store, so
    // TearDown can put the earlier one back.
    std::shared_ptr<Platform::KVTIPreferenceStore> previous =
        Platform::KVTEnginePreferences::Shared();
    // A folder of this test's own: the tests may run side by side in processes
    // of their own, and each removes its folder at the end.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("cpx-" + std::to_string(::getpid()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::shared_ptr<Platform::KVTPreferenceStore> prefs =
        std::make_shared<Platform::KVTPreferenceStore>((folder / "prefs_unsaved.txt").string());
    std::filesystem::path icon = folder / "icon.png";
    Engine::World world;
    Engine::Object& parent = world.CreateObject("LoadingCanvas");
    Engine::Object& templateObject = world.CreateObject("CPXTemplate");
    KVTLoadingCPXView* view = nullptr;
    // One clock reading serves all dates of a test, so the distances between them stay exact. The
    // dates lie hours away from now, so the time the test itself takes does not matter.
    std::int64_t nowTicks = Common::KVTDateTime::UtcNow().Ticks();

    void SetUp() override {
        Engine::UI::RegisterUiTypes(world);
        world.Registry().Register<KVTLoadingCPXView>("KVTLoadingCPXView");
        Platform::KVTEnginePreferences::Install(prefs);
        // The flag is static and would otherwise carry over from an earlier test in the same
        // process.
        KVTLoadingCPXView::HasViewBeenSeen = false;
        TestImages::WritePng(icon, 4, 4);
        for (const char* part : {"Description", "Icon", "Avatar"}) {
            Engine::Object& o = world.CreateObject(part, templateObject);
            o.Add<Engine::UI::RectTransform>();
            if (std::string(part) == "Description")
                o.Add<Engine::UI::Label>();
            else
                o.Add<Engine::UI::RawImage>();
        }
        view = &templateObject.Add<KVTLoadingCPXView>();
        templateObject.SetActive(false);
    }
    void TearDown() override {
        // The earlier store goes back before the folder is deleted, so the shared preferences no
        // longer point into it.
        Platform::KVTEnginePreferences::Install(previous);
        std::filesystem::remove_all(folder);
    }
    std::int64_t Utc(std::int64_t ticks) const {
        return Access::ToTickForm(DateTime(ticks, DateTimeKind::Utc));
    }
    // The days count from nowTicks and may be negative: -1 and 1 give a promotion that began
    // yesterday and ends tomorrow, 0.5 one that begins in 12 hours. The icon is the PNG written in
    // SetUp; no avatar is set.
    Access::BurstData Burst(std::string title, double startDays, double endDays) const {
        Access::BurstData b;
        b.burstAppTitle = std::move(title);
        b.rawStart = Utc(nowTicks + static_cast<std::int64_t>(startDays * TimeSpan::TicksPerDay));
        b.rawEnd = Utc(nowTicks + static_cast<std::int64_t>(endDays * TimeSpan::TicksPerDay));
        b.iconPath = icon.string();
        b.androidBundleId = "com.example.other";
        return b;
    }
    // The age is subtracted, so 0.9 means installed 21.6 hours ago. The stored container is
    // replaced as a whole, not added to.
    void Store(double installedDaysAgo, std::vector<Access::BurstData> bursts) {
        Access::BurstContainer c;
        c.hostAppTitle = "Rummy";
        c.rawFreshInstall =
            Utc(nowTicks - static_cast<std::int64_t>(installedDaysAgo * TimeSpan::TicksPerDay));
        c.currentBursts = std::move(bursts);
        Access::SetCurrentBursts(c);
    }
};

TEST_F(PromotionView, StoredDataRoundTripsWithTheDateKindInTheTopBits) {
    const DateTime utc(638000000000000000, DateTimeKind::Utc);
    // Shifting by 62 leaves the two top bits. The cast to unsigned matters for local dates: their
    // form has the highest bit set, so a signed shift would give -2 instead of 2.
    EXPECT_EQ(static_cast<std::uint64_t>(Access::ToTickForm(utc)) >> 62, 1u);
    EXPECT_EQ(Access::FromTickForm(Access::ToTickForm(utc)).Ticks(), utc.Ticks());
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(static_cast<std::uint64_t>(Access::ToTickForm(local)) >> 62, 2u);
    EXPECT_EQ(Access::FromTickForm(Access::ToTickForm(local)).Ticks(), local.Ticks());
    // Where the machine's zone is UTC, local and UTC ticks are equal, and just the kind tells the
    // two apart.
    EXPECT_EQ(Access::FromTickForm(Access::ToTickForm(local)).Kind(), DateTimeKind::Local);

    Store(3, {Burst("Solitaire", -1, 1)});
    const auto back = Access::GetCurrentBursts();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hostAppTitle, "Rummy");
    ASSERT_EQ(back->currentBursts.size(), 1u);
    EXPECT_EQ(back->currentBursts[0].burstAppTitle, "Solitaire");
    EXPECT_EQ(back->currentBursts[0].iconPath, icon.string());

    // The damage goes one level deeper each time: no JSON, a list at the top, a number for the
    // list, text for a date. A single bad entry makes the whole value count as absent instead of
    // giving a partial result.
    for (const char* bad : {"not json", "[1]", R"({"currentBursts": 3})",
                            R"({"currentBursts": [{"rawStart": "soon"}]})"}) {
        prefs->SetString(Access::CURRENT_BURSTS_KEY, bad);
        EXPECT_FALSE(Access::GetCurrentBursts()) << bad;
    }
    Access::SetIsAllowed(true);
    EXPECT_TRUE(Access::GetIsAllowed());
    Access::SetIsAllowed(false);
    // Withdrawing the permission removes the key instead of storing a false, so "not allowed" and
    // "never set" look alike in the store.
    EXPECT_FALSE(prefs->HasKey(Access::IS_ALLOWED_KEY));
}

TEST_F(PromotionView, ShowsOnlyWhenAllowedADayAfterInstallForARunningPromotion) {
    struct Case {
        const char* name;
        bool allowed;
        double installedDaysAgo;
        std::vector<Access::BurstData> bursts;
        bool shows;
    };
    // Each refused case differs from the last, shown one in a single condition, so a failure
    // points at the rule that broke.
    const Case cases[] = {
        {"not allowed", false, 3, {Burst("Solitaire", -1, 1)}, false},
        {"no promotions", true, 3, {}, false},
        {"installed less than a day ago", true, 0.9, {Burst("Solitaire", -1, 1)}, false},
        {"ended", true, 3, {Burst("Solitaire", -2, -0.5)}, false},
        {"not started", true, 3, {Burst("Solitaire", 0.5, 2)}, false},
        {"no title", true, 3, {Burst("", -1, 1)}, false},
        {"running", true, 3, {Burst("Solitaire", -1, 1)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the permission and the promotions stay in the store between rounds, so each round
        // writes both afresh.
        Access::SetIsAllowed(c.allowed);
        Store(c.installedDaysAgo, c.bursts);
        KVTLoadingViewBase* shown = view->ShowView(parent);
        EXPECT_EQ(shown != nullptr, c.shows);
        // A shown copy is removed at once so that it does not stay under the parent.
        if (shown) world.DestroyNow(shown->GetObject());
    }
}

TEST_F(PromotionView, TheEarliestRunningPromotionIsShownForTwoSeconds) {
    Access::SetIsAllowed(true);
    // The list order alone must not decide: "Later" stands first but began half a day ago.
    // "Spider" and "Same start" both began two days ago, and the tie goes to the one listed first.
    Store(3, {Burst("Later", -0.5, 1), Burst("Spider", -2, 1), Burst("Same start", -2, 1)});
    EXPECT_EQ(view->layoutType(), UI::KVTLayout()) << "serves any layout until told";
    using L = UI::KVTLayout;
    const L phones(L::LayoutDevices::Phone, L::LayoutOrientations::Portrait,
                   L::LayoutAspectRatios::SixteenNine, L::LayoutPlatforms::Android);
    // Set on the template before the call, since the copy takes its layouts from there.
    view->_layoutType = phones;
    auto* shown = dynamic_cast<KVTLoadingCPXView*>(view->ShowView(parent));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->layoutType(), phones) << "the shown copy serves the template's layouts";
    EXPECT_TRUE(KVTLoadingCPXView::HasViewBeenSeen);
    EXPECT_EQ(shown->GetObject().Parent(), &parent);
    EXPECT_EQ(shown->textDescription->GetText(), "Like Rummy?\nTry <b>Spider</b>!");
    ASSERT_NE(shown->rawImage, nullptr);
    EXPECT_NE(shown->rawImage->GetTexture(), nullptr);
    // No avatar at all: the avatar picture is hidden.
    EXPECT_FALSE(shown->rawAvatarImage->GetObject().IsActiveSelf());
    EXPECT_FALSE(shown->ShouldDismissView());
    // 130 frames of 1/60 s make about 2.17 s. Exactly 120 frames would sit on the two-second
    // limit, where rounding could tip the result.
    for (int i = 0; i < 130; ++i) world.RunFrame(1.0 / 60);
    EXPECT_TRUE(shown->ShouldDismissView());
}

TEST_F(PromotionView, WithoutItsIconTheViewIsNotShownButCountsAsSeen) {
    Access::SetIsAllowed(true);
    auto burst = Burst("Solitaire", -1, 1);
    burst.iconPath = (icon.parent_path() / "missing.png").string();
    Store(3, {burst});
    // Counted before the call, so the comparison below shows that the refused view leaves no copy
    // behind under the parent.
    const std::size_t children = parent.ChildCount();
    EXPECT_EQ(view->ShowView(parent), nullptr);
    EXPECT_TRUE(KVTLoadingCPXView::HasViewBeenSeen);
    EXPECT_EQ(parent.ChildCount(), children);
}

}  // namespace
}  // namespace KVT::Assets
