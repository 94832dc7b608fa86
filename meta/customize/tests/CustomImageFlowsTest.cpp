// The photo tile's flows through the framing screens built from their
// shipped templates: the card back is framed and saved at 102 x 152 (a file
// not written changes nothing), the background is previewed, reframed and
// saved at the screen's sizes; cancel changes nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "game/base/services/KVTUserSettings.h"
#include "meta/customize/KVTCustomImageFlows.h"
#include "meta/customize/KVTCustomizationCatalogue.h"
#include "meta/photos/KVTAndroidImagePickerLogic.h"
#include "meta/photos/KVTCustomImagePreviewController.h"
#include "meta/photos/KVTCustomImageRepositionerController.h"
#include "meta/photos/KVTImagePickerHandler.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/shell/tests/ShellFixture.h"

using namespace KVT::UI;
using namespace ShellTest;
namespace fs = std::filesystem;
using Preview = KVT::Photos::KVTCustomImagePreviewController;
using Repositioner = KVT::Photos::KVTCustomImageRepositionerController;
using KVT::Photos::KVTImagePickerHandler;

namespace {

// The game's side of the customization screens. Changes are applied to the current choice and
// noted by name, so a test can tell both what was set and whether anything was touched at all.
struct Host : KVTICustomizationHost {
    std::shared_ptr<KVT::Common::KVTCustomizationOptions> options;
    KVT::Common::KVTUserSettings settings;
    KVTCustomizationChoice current;
    // Names of the changing calls in the order they came; still empty after a flow means that the
    // flow left the player's choice alone.
    std::vector<std::string> calls;
    // The state right now, while the list below is the history: restoring the orientation clears
    // this flag and adds nothing to the list.
    bool locked = false;
    // The orientations the framing locked to, in order ("current" for the
    // one shown).
    std::vector<std::string> locks;
    // The folder given here is where the catalogue looks for the player's own pictures. The check
    // is a non-fatal one because gtest's ASSERT macros return from the function, which a
    // constructor does not permit.
    explicit Host(const fs::path& data) {
        std::string error;
        options = KVT::Common::KVTCustomizationCatalogue::LoadFile(
            fs::path(RUMMY_SOURCE_DIR) / "assets/customize/catalogue.json", data, &error);
        EXPECT_TRUE(options) << error;
        // Starts from the entries with id 1, so that a custom back or background set later is a
        // visible change.
        current = {options->GetBackgroundForIdOrDefault(1), options->GetCardFaceForIdOrDefault(1),
                   options->GetCardBackForIdOrDefault(1)};
    }
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVTCustomizationChoice CurrentCustomization() const override { return current; }
    // The saved and the current choice are one and the same here, so this host never shows a
    // preview that differs from what was saved.
    KVTCustomizationChoice LastSavedCustomization() const override { return current; }
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    void LockScreenToCurrentOrientation() override {
        locked = true;
        locks.push_back("current");
    }
    void LockScreenToOrientation(bool portrait) override {
        locked = true;
        locks.push_back(portrait ? "portrait" : "landscape");
    }
    void RestoreSupportedScreenOrientation() override { locked = false; }
    std::string AppTitle() const override { return "Rummy"; }
    std::optional<EventObjective> HolidayEventObjective() const override { return std::nullopt; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return std::nullopt; }
    void CacheCurrentCustomizationOptions() override {}
    void ChangeBackground(std::shared_ptr<KVT::Common::KVTBackgroundDefinition> b) override {
        calls.push_back("background");
        current.background = std::move(b);
    }
    // Only the back is kept; the face and the flag are dropped, as the card back flow is judged by
    // the back alone.
    void ChangeCardVisuals(std::shared_ptr<KVT::Common::KVTCardFaceDefinition>,
                           std::shared_ptr<KVT::Common::KVTCardBackDefinition> back,
                           bool) override {
        calls.push_back("cards");
        current.cardBack = std::move(back);
    }
    void SavePreferencesNow() override { calls.push_back("save"); }
    void ReportAnalyticsForVisuals() override {}
    void UpdateLayout() override {}
};

// Opens no system picker. The tests skip the picking step and hand the flows a finished result
// from Picked().
struct NoPlugin : KVT::Photos::KVTIImagePickerPlugin {
    void Show(const std::string&, std::int32_t, const std::string&) override {}
};

// A 1280 x 720 shell with the host, a loading indicator and the image picker's services in place.
// The picker handler is static, so it is reset both before it is set up and on the way out, and
// nothing carries over between tests.
struct FlowsFixture : ShellFixture {
    // Declared ahead of the host because members are initialised in order of declaration and the
    // host's constructor takes this path.
    fs::path dir =
        fs::temp_directory_path() / ("meta_customize_flows_" + std::to_string(::getpid()));
    Host host{dir};
    NoPlugin plugin;
    std::vector<bool> reported;
    FlowsFixture() : ShellFixture(1280, 720) {
        // Leftovers of an earlier run under the same process id would count as the player's
        // pictures, so the folder starts empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Engine::RegisterRenderTypes(world);
        shell->customizationHost = &host;
        shell->loadingIndicator =
            &world.CreateObject("Loading", *canvasObject).Add<KVTLoadingIndicator>();
        KVTImagePickerHandler::Reset();
        KVT::Photos::KVTImagePickerHandlerServices services;
        services.filesFolder = dir;
        KVTImagePickerHandler::SetServices(services);
        // The logic asks for the screen size through the callback, which answers with the size the
        // shell was built with.
        KVTImagePickerHandler::SetImagePickerLogic(
            std::make_unique<KVT::Photos::KVTAndroidImagePickerLogic>(plugin, dir, [] {
                return std::pair<int, int>{1280, 720};
            }));
        Settle();
    }
    ~FlowsFixture() {
        // A destructor's body runs before the members are destroyed, so the handler lets go of its
        // logic while the plugin that logic was given still exists.
        KVTImagePickerHandler::Reset();
        fs::remove_all(dir);
    }
    // A picked photo as the flows receive it: the source path, the raw copy's path and the loaded
    // 400 x 300 picture. Only the raw copy is really written. A flow that succeeds deletes it, so
    // every flow gets a fresh result from here.
    KVT::Photos::KVTImagePickerResults Picked() {
        auto photo = std::make_shared<Engine::Texture>(400, 300);
        photo->Fill({230, 20, 200, 255});
        EXPECT_TRUE(photo->SavePng(dir / "temp_raw_image.png"));
        return {{"file://" + (dir / "source.png").string(),
                 "file://" + (dir / "temp_raw_image.png").string()},
                photo};
    }
    // The callback appends to the fixture's list, so the list shows how often a flow reported as
    // well as what; it must not be called once the fixture is gone.
    std::function<void(bool)> OnSet() {
        return [this](bool ok) { reported.push_back(ok); };
    }
    // Gives 0 for a file that is missing or does not load, so a size check then fails with the
    // numbers shown and nothing null is dereferenced.
    static int Width(const fs::path& file) {
        std::string error;
        auto t = Engine::Texture::LoadFile(file, &error);
        return t ? t->Width() : 0;
    }
    static int Height(const fs::path& file) {
        std::string error;
        auto t = Engine::Texture::LoadFile(file, &error);
        return t ? t->Height() : 0;
    }
};

}  // namespace

// Three rounds of the same flow share one fixture: a blocked write, a successful one and a cancel.
// The reports add up to false, true, false.
TEST(CustomImageFlows, TheCardBackIsFramedAndAppliedOnlyWhenItsFileWasWritten) {
    FlowsFixture fx;
    const fs::path back = fx.dir / "CustomBack.png";
    // A folder where the work file goes: nothing can be written.
    fs::create_directories(fx.dir / "CustomBack_temp.png");
    ShowCustomCardBackImageFlow(*fx.shell, fx.Picked(), fx.OnSet());
    auto* repositioner = fx.shell->GetShowingUI<Repositioner>();
    ASSERT_NE(repositioner, nullptr);
    EXPECT_TRUE(fx.host.locked);
    ASSERT_NE(repositioner->shownElement(), nullptr);
    EXPECT_EQ(repositioner->shownElement()->repositionerMode,
              KVT::Photos::RepositionerType::CardBack);
    // Done with the write blocked takes the failure path whole: one false report, no call to the
    // host, no picture file, and the orientation lock released.
    repositioner->shownElement()->OnDonePressed();
    EXPECT_EQ(fx.reported, std::vector<bool>{false});
    EXPECT_TRUE(fx.host.calls.empty());
    EXPECT_FALSE(fs::exists(back));
    EXPECT_FALSE(fx.host.locked);
    fx.Settle();

    // With the folder out of the way the same steps succeed, which shows that the write alone
    // decided the first round.
    fs::remove_all(fx.dir / "CustomBack_temp.png");
    ShowCustomCardBackImageFlow(*fx.shell, fx.Picked(), fx.OnSet());
    repositioner = fx.shell->GetShowingUI<Repositioner>();
    ASSERT_NE(repositioner, nullptr);
    repositioner->shownElement()->OnDonePressed();
    EXPECT_EQ(fx.reported, (std::vector<bool>{false, true}));
    EXPECT_EQ(fx.Width(back), 102);
    EXPECT_EQ(fx.Height(back), 152);
    // The lookup answers with the default back while CustomBack.png is missing, so this comparison
    // counts only together with the file sizes checked just above.
    EXPECT_EQ(fx.host.current.cardBack, fx.host.options->GetCustomCardBack());
    // Success also cleans up: the raw copy is deleted and the handler drops the picture it held.
    EXPECT_FALSE(fs::exists(fx.dir / "temp_raw_image.png"));
    EXPECT_FALSE(KVTImagePickerHandler::lastLoadedImage());
    fx.Settle();

    // Back cancels: nothing more is reported as set, the orientation comes back.
    ShowCustomCardBackImageFlow(*fx.shell, fx.Picked(), fx.OnSet());
    repositioner = fx.shell->GetShowingUI<Repositioner>();
    ASSERT_NE(repositioner, nullptr);
    // True means that the screen consumed the back button itself. The cancel still reaches the
    // callback, as a third report of false.
    EXPECT_TRUE(repositioner->HandleBackButtonPressed());
    EXPECT_EQ(fx.reported, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(fx.host.locked);
    // No picture: the failure path at once, no screen.
    fx.Settle();
    ShowCustomBackgroundImageFlow(*fx.shell, {}, fx.OnSet());
    EXPECT_EQ(fx.reported.back(), false);
    EXPECT_EQ(fx.shell->GetShowingUI<Preview>(), nullptr);
}

TEST(CustomImageFlows, TheBackgroundIsPreviewedReframedAndSavedAtTheScreensSizes) {
    FlowsFixture fx;
    ShowCustomBackgroundImageFlow(*fx.shell, fx.Picked(), fx.OnSet());
    auto* preview = fx.shell->GetShowingUI<Preview>();
    ASSERT_NE(preview, nullptr);
    fx.Settle();
    // The preview's element is looked at only after settling, and is checked first because the
    // next line reads through it.
    ASSERT_NE(preview->currentlyDisplayedElement, nullptr);
    EXPECT_TRUE(preview->currentlyDisplayedElement->portraitImage.Get()->GetTexture());
    // The portrait picture opens the repositioner with the hint; done keeps its framing.
    preview->OnRepositionPressed(Preview::Orientation::Portrait);
    auto* repositioner = fx.shell->GetShowingUI<Repositioner>();
    ASSERT_NE(repositioner, nullptr);
    auto* element = repositioner->shownElement();
    ASSERT_NE(element, nullptr);
    EXPECT_FALSE(element->hasDismissedFTUEView);
    // The argument is a change and not a factor: 1.0 doubles the scale, where a factor of 1 would
    // leave it alone. The doubled value lands in the working transformation, while the plain one
    // keeps the starting framing to compare with.
    element->OnScale(1.0f);
    element->OnDonePressed();
    EXPECT_FLOAT_EQ(preview->portraitWorkingTransformation.scale.x,
                    2 * preview->portraitTransformation.scale.x);
    fx.Settle();
    // A second reframing starts from the last framing, without the hint.
    preview->OnRepositionPressed(Preview::Orientation::Portrait);
    repositioner = fx.shell->GetShowingUI<Repositioner>();
    ASSERT_NE(repositioner, nullptr);
    EXPECT_TRUE(repositioner->shownElement()->hasDismissedFTUEView);
    EXPECT_EQ(repositioner->shownElement()->workingTransformation,
              preview->portraitWorkingTransformation);
    // Backing out closes the repositioner only; the preview stays up and its pointer is used again
    // below.
    EXPECT_TRUE(repositioner->HandleBackButtonPressed());
    fx.Settle();
    // The landscape picture is framed with the screen locked to landscape,
    // whichever orientation shows now; closing the repositioner unlocks it.
    preview->OnRepositionPressed(Preview::Orientation::Landscape);
    repositioner = fx.shell->GetShowingUI<Repositioner>();
    ASSERT_NE(repositioner, nullptr);
    EXPECT_TRUE(repositioner->HandleBackButtonPressed());
    fx.Settle();
    // One lock for each of the three openings of the repositioner. The preview asks for none
    // itself, or "current" or a fourth entry would show up here.
    EXPECT_EQ(fx.host.locks, (std::vector<std::string>{"portrait", "portrait", "landscape"}));
    EXPECT_FALSE(fx.host.locked);
    // Nothing has been reported so far, in spite of the reframing: accepting the preview is what
    // writes the files and gives the single report.
    preview->OnAcceptPressed();
    EXPECT_EQ(fx.reported, std::vector<bool>{true});
    struct File {
        const char* name;
        int width, height;
    };
    // The one 400 x 300 photo gives two full pictures, the screen's 1280 x 720 and the same turned
    // to 720 x 1280, and a square thumbnail of 256 for each.
    for (const File& f : {File{"CustomBackground_ls.jpg", 1280, 720},
                          File{"CustomBackground_ls_thumb.jpg", 256, 256},
                          File{"CustomBackground_por.jpg", 720, 1280},
                          File{"CustomBackground_por_thumb.jpg", 256, 256}}) {
        EXPECT_EQ(fx.Width(fx.dir / f.name), f.width) << f.name;
        EXPECT_EQ(fx.Height(fx.dir / f.name), f.height) << f.name;
    }
    // The custom background is returned only while its files exist, otherwise the default is, so
    // this also relies on the files checked above.
    EXPECT_EQ(fx.host.current.background, fx.host.options->GetCustomBackground());
}
