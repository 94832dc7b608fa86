// The XP bar: built at the first update from the directory's template when a
// progression manager exists, with the profile button while the profile page
// is offered, and built again when that choice changed while it was hidden.
#include <gtest/gtest.h>

#include "engine/core/ObjectTemplate.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "meta/progression/bar/KVTProgressionController.h"
#include "player/profile/TBXPlayerProfileManager.h"
#include "player/screens/RummyPlayerScreensTypes.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;

// Steers the shell's choice of XP bar by which managers exist and what they report, then looks at
// which template paths were asked for. BarFixture replaces the shell's view builder with one that
// logs the path and returns a fake bar, and the first update triggers the first build. The fake
// bar holds on to a flight's completion, which shows whether the shell, the bar or nobody ran it.
// The last test leaves the fakes aside and builds the real controller from both templates.
struct FakeProgression : KVT::Testing::RecordingProgressionManager {};

// A bar that notes the template it was made from and whether it shows.
struct FakeBar : KVTIProgressionView {
    explicit FakeBar(std::string path) : templatePath(std::move(path)) {}
    std::string templatePath;
    bool shown = false;
    int inits = 0;
    void Init(const KVTLayout&, const KVTLayout&) override { ++inits; }
    void HandleScreenSizeChanged(const KVTLayout&) override {}
    bool ShouldDoSpecialFullscreenDim() override { return false; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    // Completes synchronously, with the flag set first so that the callback already sees the bar
    // as shown. An empty callback is allowed.
    void Show(bool, std::function<void()> done) override {
        shown = true;
        if (done) done();
    }
    void Hide(std::function<void()> done) override {
        shown = false;
        if (done) done();
    }
    void SetInteractable(bool) override {}
    void BringToFront() override {}
    // Has a height only while shown; a hidden bar reports no value, which differs from a height of
    // zero.
    std::optional<float> VisibleHeight() const override {
        return shown ? std::optional<float>(80.0f) : std::nullopt;
    }
    // The flight: kept until cancelled, its completion dropped on request.
    std::vector<Engine::Vector3> flightFrom;
    std::uint32_t flightXp = 0;
    std::function<void()> flightDone;
    int titleViews = 0;
    // Stores the flight without finishing it. A second start overwrites a completion still pending
    // and does not run it.
    void StartProgressionAnimation(const std::vector<Engine::Vector3>& from, std::uint32_t xp,
                                   std::function<void()> done) override {
        flightFrom = from;
        flightXp = xp;
        flightDone = std::move(done);
    }
    void CancelAnimation(bool useOnCompleteCallback) override {
        // Moved out and cleared before it runs, so a completion that starts another flight does
        // not have the new one wiped. The explicit null is needed because a moved-from
        // std::function has an unspecified state.
        auto done = std::move(flightDone);
        flightDone = nullptr;
        if (useOnCompleteCallback && done) done();
        // A dropped completion does not come back after the cancel.
        if (!useOnCompleteCallback) flightDone = std::move(done);
    }
    void CancelProgressionAnimationCompleteCallback() override { flightDone = nullptr; }
    void ShowTitlesUnlocked() override { ++titleViews; }
    // Empty until the setter is called, which keeps "never told" apart from "told no".
    std::optional<bool> genderSelection;
    void SetGenderSelectionAvailable(bool available) override { genderSelection = available; }
};

// The profile page offered while `viewable` says so.
struct FakeProfile : TBX::Profile::TBXPlayerProfileManager {
    bool viewable = false;
    bool isPlayerProfileScreenViewable() const override { return viewable; }
};

struct BarFixture {
    ShellFixture fx{1080, 1920, false};
    std::vector<std::string> built;
    BarFixture() {
        // Must be installed before the first update, since that is when the bar is built. The
        // tests therefore call FirstUpdate themselves.
        fx.shell->progressionViewBuilder = [this](const std::string& path) {
            built.push_back(path);
            // Ownership goes to the shell with the return value.
            return std::make_unique<FakeBar>(path);
        };
    }
    // Reads the shell's current pointer on each call. Fetch it again after a rebuild rather than
    // keeping an earlier result.
    FakeBar* Bar() { return dynamic_cast<FakeBar*>(fx.shell->progressionBarController); }
};

TEST(ProgressionBar, NoProgressionManagerNoBar) {
    BarFixture b;
    b.fx.FirstUpdate();
    EXPECT_TRUE(b.built.empty());
    EXPECT_EQ(b.fx.shell->progressionBarController, nullptr);
    int shown = 0;
    // The completion still has to run when there is no bar, or a caller waiting for it would never
    // go on.
    b.fx.shell->ShowProgressionUI(true, [&] { ++shown; });
    EXPECT_EQ(shown, 1) << "without a bar the completion runs at once";
}

TEST(ProgressionBar, TheFirstUpdateBuildsTheFrameworksBar) {
    // Declared ahead of the fixture so that it exists at the first update and, as locals are
    // destroyed in reverse order, outlives the shell.
    FakeProgression progression;
    BarFixture b;
    b.fx.FirstUpdate();
    ASSERT_EQ(b.built, std::vector<std::string>{"shell/progression/KVTProgressionBar"});
    ASSERT_NE(b.Bar(), nullptr);
    EXPECT_EQ(b.Bar()->inits, 1);
    // The game's titles have one form: the bar offers no gender choice.
    EXPECT_EQ(b.Bar()->genderSelection, false);
}

TEST(ProgressionBar, TheProfileBarIsChosenOnceTheProfilePageIsOffered) {
    FakeProgression progression;
    BarFixture b;
    b.fx.FirstUpdate();
    // Created after the first update, so the first bar is built without the profile. The bar is
    // still hidden when the next show call finds the page on offer, and a second path is logged.
    auto profile = TBX::Profile::TBXPlayerProfileManager::Create<FakeProfile>({});
    profile->viewable = true;
    b.fx.shell->ShowProgressionUI(true, nullptr);
    EXPECT_EQ(b.built, (std::vector<std::string>{"shell/progression/KVTProgressionBar",
                                                 "player/TBXProgressionBarWithProfile"}));
    ASSERT_NE(b.Bar(), nullptr);
    EXPECT_TRUE(b.Bar()->shown);
    // Showing: the bar is kept even when the choice changes again.
    profile->viewable = false;
    b.fx.shell->ShowProgressionUI(true, nullptr);
    // Still two builds: a bar that is on show is not replaced, even though the page is no longer
    // offered.
    EXPECT_EQ(b.built.size(), 2u);
}

TEST(ProgressionBar, AnimationsPassToTheBarAndRunTheirCompletionWithoutOne) {
    BarFixture none;
    none.fx.FirstUpdate();
    int done = 0;
    none.fx.shell->StartProgressionAnimation(Engine::Vector3{1, 2, 0}, 30, [&] { ++done; });
    EXPECT_EQ(done, 1) << "without a bar nothing would take the XP in";
    // Neither call has a result to check; without a bar they simply have to return.
    none.fx.shell->CancelProgressionAnimations(true, true);
    none.fx.shell->ShowProgressionAutomaticTitle();

    FakeProgression progression;
    BarFixture b;
    b.fx.FirstUpdate();
    ASSERT_NE(b.Bar(), nullptr);
    b.fx.shell->StartProgressionAnimation({{1, 2, 0}, {3, 4, 0}}, 50, [&] { ++done; });
    EXPECT_EQ(b.Bar()->flightFrom.size(), 2u);
    EXPECT_EQ(b.Bar()->flightXp, 50u);
    // The count is still 1 from the first half, so starting the flight did not run the completion.
    // The cancel below, with true as its first argument, brings it to 2.
    EXPECT_EQ(done, 1) << "the bar decides when the flight is over";
    b.fx.shell->CancelProgressionAnimations(true, false);
    EXPECT_EQ(done, 2);
    b.fx.shell->ShowProgressionAutomaticTitle();
    EXPECT_EQ(b.Bar()->titleViews, 1);
}

// The pending completion is dropped only while tap-to-skip is on.
TEST(ProgressionBar, CancellingDropsTheCompletionOnlyWithTapToSkip) {
    for (bool tapToSkip : {true, false}) {
        FakeProgression progression;
        BarFixture b;
        // Set before the remote config is loaded and before the first update, so the value is in
        // place by the time the flight is cancelled.
        b.fx.shell->defaultAllowTapToSkip = tapToSkip;
        b.fx.shell->LoadFirebaseRemoteConfigData();
        b.fx.FirstUpdate();
        ASSERT_NE(b.Bar(), nullptr);
        // The lambda does nothing but is not an empty std::function, so a null flightDone
        // afterwards means that it was dropped.
        b.fx.shell->StartProgressionAnimation(Engine::Vector3{}, 10, [] {});
        b.fx.shell->CancelProgressionAnimations(false, true);
        // The fake keeps its completion through a plain cancel without callback. It is expected to
        // be null when tapToSkip is true and still held when it is false.
        EXPECT_EQ(b.Bar()->flightDone == nullptr, tapToSkip) << tapToSkip;
    }
}

TEST(ProgressionBar, TheShippedTemplatesBuildTheirBars) {
    ShellFixture fx;
    Rummy::Avatars::RegisterRummyPlayerScreensTypes(fx.world);
    for (const char* path :
         {"shell/progression/KVTProgressionBar", "player/TBXProgressionBarWithProfile"}) {
        // Goes straight to the template rather than through the shell's view builder, and requires
        // the same controller type from both paths.
        auto* bar = KVT::UI::InstantiateMultiLayoutUI<KVT::Progression::KVTProgressionController>(
            *fx.shell, fx.world, path);
        ASSERT_NE(bar, nullptr) << path;
        // Asserted because the checks below read through the element.
        ASSERT_NE(bar->currentlyDisplayedElement, nullptr) << path;
        EXPECT_TRUE(bar->currentlyDisplayedElement->sliderXP.Get()) << path;
        EXPECT_TRUE(bar->currentlyDisplayedElement->xpProgressCoinIcon.Get()) << path;
    }
}

}  // namespace
