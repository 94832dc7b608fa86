// The customize picker, its tiles and the preview, built from their shipped
// templates and opened through the UI manager's flows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <unistd.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/customization/KVTCustomCardBackDefinition.h"
#include "game/base/services/KVTIDownloadableContentManager.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/base/services/KVTUserSettings.h"
#include "game/base/tests/recorders/RecordingGameManager.h"
#include "meta/customize/KVTCustomizationCatalogue.h"
#include "meta/customize/KVTCustomizePickerController.h"
#include "meta/customize/KVTCustomizePreviewController.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/loading/KVTLoadingIndicator.h"
#include "ui/shell/tests/ShellFixture.h"

using namespace KVT::UI;
using namespace ShellTest;
using KVT::Common::KVTBackgroundDefinition;
using KVT::Common::KVTCardBackDefinition;
using KVT::Common::KVTCardFaceDefinition;
using Type = KVTICustomizePicker::CustomizationType;
using Page = KVTICustomizePicker::CustomizationPage;
namespace fs = std::filesystem;

namespace {

// A background whose picture is downloadable content, in a state the test sets.
struct DownloadableBackground : KVTBackgroundDefinition, KVT::Common::KVTIDownloadableDefinition {
    // The defaults describe a picture not yet fetched, with no transfer running; a test flips
    // these flags to move the content from one state to the next.
    bool needsDownload = true, tapToView = false, downloading = false;
    // The tile's progress callback, kept so that a test can report progress by calling it
    // directly.
    std::function<void(float)> listener;
    int viewed = 0;
    bool needsMainAssetDownload() const override { return needsDownload; }
    bool shouldShowTapToView() const override { return tapToView; }
    bool isDownloading() const override { return downloading; }
    int AddDownloadProgressListener(std::function<void(float)> l) override {
        // There is one slot, so a later listener replaces an earlier one. The fixed handle 1 is
        // enough because removal ignores its argument and simply empties the slot.
        listener = std::move(l);
        return 1;
    }
    void RemoveDownloadProgressListener(int) override { listener = nullptr; }
    void MarkAsViewed() override { ++viewed; }
};

// Counts download requests and fetches nothing. A started download stays in progress until the
// test changes the definition's flags itself.
struct RecordingDownloads : KVT::Common::KVTIDownloadableContentManager {
    int started = 0;
    std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForId(std::int32_t) override {
        return nullptr;
    }
    void StartDownload(KVT::Common::KVTIDownloadableDefinition& d) override {
        ++started;
        // The downcast holds only for a DownloadableBackground, so a test must not hand this fake
        // another kind of downloadable definition. Setting the flag lets the tile find the
        // download running as soon as the call returns.
        static_cast<DownloadableBackground&>(d).downloading = true;
    }
};

// The permanent rewards' "still to be seen" marks, by option id.
struct SeenMarks : KVT::Common::KVTIVisualCustomizationUnlockableRewards {
    // Ids whose reward has not been seen yet. An absent id counts as seen, and as this is a set,
    // marking an id twice or clearing an absent one does no harm.
    std::set<std::int32_t> unseen;
    bool IsRewardUnlocked(const std::string&) const override { return false; }
    bool UnlockRewardWithKey(const std::string&) override { return false; }
    bool DoesDefinitionNeedToBeSeen(std::int32_t id) const override { return unseen.contains(id); }
    void UpdateRewardNeedsToBeSeenStatus(std::int32_t id, bool needsToBeSeen) override {
        if (needsToBeSeen)
            unseen.insert(id);
        else
            unseen.erase(id);
    }
    void AttemptToUnlockDynamicReward(KVT::Common::KVTVisualCustomizationRewardType,
                                      const std::string&) override {}
    bool AttemptToUnlockCardBackReward(const std::string&, bool) override { return false; }
    bool AttemptRewardRestoreAFromUrl(const std::string&, const std::string&) override {
        return false;
    }
};

// The flows' host over the shipped catalogue.
struct Host : KVTICustomizationHost {
    // Held as non-const so that tests can edit the catalogue in place. CustomizationOptions()
    // hands out the same object as const, so the picker sees those edits when it next reads it.
    std::shared_ptr<KVT::Common::KVTCustomizationOptions> options;
    KVT::Common::KVTUserSettings settings;
    KVTCustomizationChoice current;
    // The names of the calls that matter, in the order they arrive, so a test can check sequence
    // as well as presence.
    std::vector<std::string> calls;
    explicit Host(const fs::path& data) {
        std::string error;
        options = KVT::Common::KVTCustomizationCatalogue::LoadFile(
            fs::path(RUMMY_SOURCE_DIR) / "assets/customize/catalogue.json", data, &error);
        EXPECT_TRUE(options) << error;
        // The starting choice is the entry with id 1 of each kind, or the catalogue's default
        // where that id is missing.
        current = {options->GetBackgroundForIdOrDefault(1), options->GetCardFaceForIdOrDefault(1),
                   options->GetCardBackForIdOrDefault(1)};
    }
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVTCustomizationChoice CurrentCustomization() const override { return current; }
    // The same value as the current choice, so in these tests there is never an unsaved difference
    // between the two.
    KVTCustomizationChoice LastSavedCustomization() const override { return current; }
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    void LockScreenToCurrentOrientation() override {}
    void LockScreenToOrientation(bool) override {}
    void RestoreSupportedScreenOrientation() override {}
    std::string AppTitle() const override { return "Rummy"; }
    std::optional<EventObjective> HolidayEventObjective() const override { return std::nullopt; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return std::nullopt; }
    void CacheCurrentCustomizationOptions() override { calls.push_back("cache"); }
    void ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> b) override {
        // The name is read before the pointer is moved from on the next line; in the other order b
        // would be null here.
        calls.push_back("bg " + b->name);
        current.background = std::move(b);
    }
    // Only the call is noted. Unlike ChangeBackground it leaves `current` alone, so a test cannot
    // read a new face or back from the host afterwards.
    void ChangeCardVisuals(std::shared_ptr<KVTCardFaceDefinition>,
                           std::shared_ptr<KVTCardBackDefinition>, bool) override {
        calls.push_back("cards");
    }
    void SavePreferencesNow() override { calls.push_back("save"); }
    void ReportAnalyticsForVisuals() override {}
    void UpdateLayout() override {}
};

// The shell with a customization host, a loading indicator and a tap counter attached. Open()
// brings up the picker on one tab; Shown() and Tiles() then read what the visible layout holds.
struct PickerFixture : ShellFixture {
    // Declared before `host`, which is built from it: members are initialised in declaration
    // order. The process id keeps test processes running at the same time in separate folders.
    fs::path dir = fs::temp_directory_path() / ("meta_customize_" + std::to_string(::getpid()));
    Host host{dir};
    int taps = 0;
    PickerFixture() : ShellFixture(1280, 720) {
        Engine::RegisterRenderTypes(world);  // the tiles' pictures
        // The shell is given a plain pointer to a member of this fixture, so the host has to exist
        // before any flow is opened.
        shell->customizationHost = &host;
        shell->loadingIndicator =
            &world.CreateObject("Loading", *canvasObject).Add<KVTLoadingIndicator>();
        // Other audio hooks are ignored, so `taps` counts the button sound alone and a test can
        // tell a real tab change from one that did nothing.
        shell->playAudioHook = [this](std::string_view hook) {
            if (hook == "defaultButtonTapSound") ++taps;
        };
    }
    // Gives null when the flow shows no picker or one of another class, so callers assert on the
    // result before using it. The shell is settled and stepped here because tests read tiles and
    // badges straight after the return.
    KVTCustomizePickerController* Open(Type type) {
        auto* picker = dynamic_cast<KVTCustomizePickerController*>(shell->ShowThemesPickerMenu(
            Page::BasicCustomization, type, nullptr, nullptr, nullptr, nullptr));
        Settle();
        Step();
        Step();
        return picker;
    }
    // The picker can hold several instanced layouts, and this is the one on screen. It is looked
    // up at each call rather than kept.
    static KVTCustomizePickerElements& Shown(KVTCustomizePickerController& p) {
        return *p.currentlyDisplayedElement;
    }
    // A snapshot of the tiles in display order. Changing the tab fills the layout anew, so a test
    // has to call this again after OnTabChanged instead of keeping the old pointers.
    static std::vector<KVTCustomizeItem*> Tiles(KVTCustomizePickerController& p) {
        std::vector<KVTCustomizeItem*> out;
        for (auto& h : Shown(p).activeViews) out.push_back(h.Get());
        return out;
    }
};

}  // namespace

// A row layout has room for `columns` tiles and takes them from the end of the names: 13 names in
// 4 columns give indexes 9 to 12, since 13 - 4 = 9. Reversal then only turns the order round,
// giving 12 down to 9.
TEST(CustomizePicker, RowLayoutsShowTheLastNamesAndReversedFacesRunBackwards) {
    struct Case {
        std::size_t names;
        bool row;
        int columns;
        bool reversed;
        std::vector<std::size_t> shown;
    };
    // The edge cases are fewer names than columns, where all are shown (3 names give 0, 1, 2), a
    // plain grid, which ignores the column count even when it is 0, and no names at all, which
    // gives an empty list.
    for (const Case& c :
         {Case{13, true, 4, false, {9, 10, 11, 12}}, Case{3, true, 4, false, {0, 1, 2}},
          Case{13, true, 4, true, {12, 11, 10, 9}}, Case{3, false, 4, false, {0, 1, 2}},
          Case{2, false, 0, true, {1, 0}}, Case{0, true, 4, false, {}}})
        EXPECT_EQ(
            KVTCustomizePickerElements::TileNameIndexes(c.names, c.row, c.columns, c.reversed),
            c.shown)
            << c.names << " names, row " << c.row << ", reversed " << c.reversed;
}

TEST(CustomizePicker, ThePlayersOwnCardBackTileShowsItsPictureFromTheDataFolder) {
    // The custom back's picture is "CustomBack.png" of the data folder, not
    // a resource: its tile loads it from there, and has none without it.
    const fs::path data =
        fs::temp_directory_path() / ("meta_customize_back_" + std::to_string(::getpid()));
    // A folder left by an earlier run with the same process id could still hold a picture, and the
    // check for no texture below would then fail.
    fs::remove_all(data);
    fs::create_directories(data);
    Engine::Resources resources(fs::path(RUMMY_SOURCE_DIR) / "assets");
    const KVT::Common::KVTCustomCardBackDefinition custom(data);
    const std::string tileName =
        custom.GetCustomizationUIAssetNames(KVT::Common::KVTLayoutOrientation::Portrait).at(0);
    // The folder exists but is empty at this point, so the loader has to answer null rather than
    // fall back to some resource.
    EXPECT_EQ(LoadCustomizationTexture(resources, custom, tileName), nullptr);
    Engine::Texture picture(102, 152);
    picture.Fill({20, 160, 90, 255});
    // Saved to the path the definition itself reports, which ties the place where the picture is
    // written to the place where the loader looks.
    ASSERT_TRUE(picture.SavePng(custom.GetCustomCardBackFilePath()));
    const auto shown = LoadCustomizationTexture(resources, custom, tileName);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 102);
    EXPECT_EQ(shown->GetPixel(50, 70), Engine::Color32(20, 160, 90, 255));
    fs::remove_all(data);
}

TEST(CustomizePicker, ARowLayoutWithoutColumnsIsReadAsAPlainGrid) {
    Engine::FieldReadContext context("test.json", nullptr);
    CustomizationLayoutParams p;
    // A row needs columns to know how many tiles to show, so reading a column count of 0 turns
    // selectRow off although the JSON sets it to true.
    ReadValue(nlohmann::json::parse(R"({"editorName": "Faces", "Type": 0, "selectRow": true,
                                        "columnCount": 0})"),
              p, context);
    EXPECT_FALSE(p.selectRow);
    EXPECT_FALSE(p.IsRowLayout());
    // Read into the same object, which shows that the earlier reset does not stick once a usable
    // column count arrives.
    ReadValue(nlohmann::json::parse(R"({"selectRow": true, "columnCount": 4})"), p, context);
    EXPECT_TRUE(p.IsRowLayout());
}

TEST(CustomizePicker, TabsTilesAndThePhotoTileFollowThePageAndTheCatalogue) {
    PickerFixture fx;
    auto* picker = fx.Open(Type::Backgrounds);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->currentTypes,
              (std::vector<Type>{Type::Backgrounds, Type::CardFace, Type::CardBack}));
    // The photo tile first, then the three felts in display order.
    auto tiles = fx.Tiles(*picker);
    // One photo tile and three felts. The photo tile stands for no catalogue entry, so its Model()
    // is null and code that walks the tiles has to allow for that.
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[0]->Model(), nullptr);
    EXPECT_TRUE(tiles[0]->customView.Get()->IsActiveSelf());
    EXPECT_EQ(tiles[1]->Model()->name, "felt_green");
    EXPECT_EQ(tiles[3]->Model()->name, "felt_red");
    EXPECT_NE(tiles[1]->loadedImageAsset, nullptr) << "the felt's picture is drawn";

    // The same tab again changes nothing and plays nothing.
    picker->OnTabChanged(0);
    EXPECT_EQ(fx.taps, 0);
    picker->OnTabChanged(7);  // outside the page: logged, nothing changes
    EXPECT_EQ(picker->currentType, Type::Backgrounds);

    // Card faces: one row of twelve tiles per face set, a row button each,
    // and no photo tile.
    picker->OnTabChanged(1);
    // The count goes from 0 to 1 here, so neither the repeated tab nor the one outside the page
    // played the sound.
    EXPECT_EQ(fx.taps, 1);
    EXPECT_EQ(picker->currentType, Type::CardFace);
    tiles = fx.Tiles(*picker);
    // Three face sets of twelve tiles make 36. Rows end at indexes 11, 23 and 35, so tile 11
    // closes the first row and tile 10 does not.
    ASSERT_EQ(tiles.size(), 36u);
    EXPECT_TRUE(tiles[11]->IsLastItemInRow);
    EXPECT_FALSE(tiles[10]->IsLastItemInRow);
    EXPECT_EQ(fx.Shown(*picker).activeRowButtons.size(), 3u);
    // A row button points at the last tile of its row: button 1 belongs to the second row, tiles
    // 12 to 23.
    EXPECT_EQ(fx.Shown(*picker).activeRowButtons[1].Get()->itemInRow.Get(), tiles[23]);

    // Without custom card-back pictures, the backs have no photo tile; an
    // inactive back has no tile.
    fx.host.options->customCardBackImageSelectionEnabled = false;
    fx.host.options->GetCustomizationCardBacks()[1]->SetIsActive(false);
    picker->OnTabChanged(2);
    tiles = fx.Tiles(*picker);
    const auto& backs = fx.host.options->GetCustomizationCardBacks();
    // The expected number is counted from the catalogue's active backs, so a photo tile would make
    // the result one too many and a tile for the inactive back would do the same.
    ASSERT_EQ(tiles.size(),
              static_cast<std::size_t>(std::count_if(backs.begin(), backs.end(),
                                                     [](const auto& b) { return b->IsActive(); })));
    EXPECT_EQ(tiles[0]->Model()->name, "back_blue");
    EXPECT_EQ(tiles[1]->Model()->name, "back_green");

    // A type the layout has no parameters for is named in the log.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // Called on the layout directly, since none of this page's three tabs leads to the type
    // CardSpots. The capture has to exist before the call to catch the message.
    fx.Shown(*picker).LoadContentForType(Type::CardSpots, fx.host.options.get(), nullptr);
    EXPECT_NE(std::find(log.errors.begin(), log.errors.end(),
                        "Unable to get UI customization layout for type: CardSpots"),
              log.errors.end());
}

// A card back won or restored is new: its tab and, once the tab is open,
// its tile carry the mark; the store then counts it as seen, the tile keeps
// its mark while the picker is open, and the next picker shows none.
TEST(CustomizePicker, ANewCardBackIsBadgedOnItsTabAndItsTileUntilSeen) {
    PickerFixture fx;
    SeenMarks marks;
    // A back whose id no face or background shares (this fake keeps the
    // marks by id alone).
    const auto& backs = fx.host.options->GetCustomizationCardBacks();
    const auto shared = [&](std::int32_t id) {
        for (const auto& f : fx.host.options->cardFaces)
            if (f->UniqueId() == id) return true;
        for (const auto& b : fx.host.options->backgrounds)
            if (b->UniqueId() == id) return true;
        return false;
    };
    // Takes the first active back with an id of its own. An inactive back would get no tile, and a
    // shared id would put the mark on another tab as well.
    const auto back = std::find_if(backs.begin(), backs.end(), [&](const auto& b) {
        return b->IsActive() && !shared(b->UniqueId());
    });
    ASSERT_NE(back, backs.end());
    const std::int32_t won = (*back)->UniqueId();
    marks.unseen.insert(won);
    // A missing toggle or a missing "Badge" child reads as no badge, so the positive check below
    // also proves that both exist in the template.
    auto tabBadge = [](KVTCustomizePickerController& p, int index) {
        auto* toggle = PickerFixture::Shown(p).tabView.Get()->GetToggleAtIndex(index);
        auto* badge = toggle ? toggle->GetObject().FindChild("Badge") : nullptr;
        return badge && badge->IsActiveSelf();
    };
    auto* picker = fx.Open(Type::Backgrounds);
    ASSERT_NE(picker, nullptr);
    // Tab 2 carries the mark while the backgrounds are open, so the tab badges are worked out from
    // the catalogue and the marks, not from tiles already built.
    EXPECT_TRUE(tabBadge(*picker, 2)) << "the card backs' tab";
    EXPECT_FALSE(tabBadge(*picker, 1));
    for (auto* tile : fx.Tiles(*picker)) EXPECT_FALSE(tile->IsNewBadgeVisible());

    picker->OnTabChanged(2);
    int badged = 0;
    for (auto* tile : fx.Tiles(*picker))
        if (tile->IsNewBadgeVisible()) {
            ++badged;
            ASSERT_NE(tile->Model(), nullptr);
            EXPECT_EQ(tile->Model()->UniqueId(), won);
        }
    // Together with the id check in the loop this says that the won back, and no other tile, is
    // badged.
    EXPECT_EQ(badged, 1);
    // Opening the tab has already cleared the mark in the store, while the tile checked just above
    // still shows it: the picker remembers for this visit what was new.
    EXPECT_FALSE(marks.DoesDefinitionNeedToBeSeen(won)) << "seen once its tile shows";
    EXPECT_FALSE(tabBadge(*picker, 2));
    // Back to the tab during the same visit: the mark stays.
    picker->OnTabChanged(0);
    picker->OnTabChanged(2);
    badged = 0;
    // Adds each bool as 0 or 1, so the sum is the number of badged tiles.
    for (auto* tile : fx.Tiles(*picker)) badged += tile->IsNewBadgeVisible();
    EXPECT_EQ(badged, 1);

    picker->OnCancel();
    // The first picker has to be gone before the next one opens; otherwise the test would still be
    // looking at the visit that remembers the mark.
    for (int i = 0; i < 20; ++i) fx.Step();
    fx.Settle();
    // Opens straight on the card backs, so their tiles are built at once from a store that no
    // longer holds the mark.
    picker = fx.Open(Type::CardBack);
    ASSERT_NE(picker, nullptr);
    for (auto* tile : fx.Tiles(*picker)) EXPECT_FALSE(tile->IsNewBadgeVisible());
    EXPECT_FALSE(tabBadge(*picker, 2));
}

TEST(CustomizePicker, ATappedTileIsPendingFramedAndPreviewed) {
    PickerFixture fx;
    auto* picker = fx.Open(Type::Backgrounds);
    ASSERT_NE(picker, nullptr);
    auto tiles = fx.Tiles(*picker);
    ASSERT_EQ(tiles.size(), 4u);
    auto* frame = fx.Shown(*picker).selector.Get();
    // Tile 3 is the last felt, with the photo tile at 0. The tap alone makes the choice pending,
    // moves the frame and opens the preview; nothing is applied to the host yet.
    tiles[3]->OnTapped();
    EXPECT_EQ(picker->GetPendingChoice().background->name, "felt_red");
    EXPECT_TRUE(frame->GetObject().IsActiveSelf());
    auto* preview = fx.shell->GetShowingUI<KVTCustomizePreviewController>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->currentMode, KVTCustomizeMode::Background);
    EXPECT_EQ(preview->currentlyDisplayedElement->bgPreview->name, "felt_red");
    // Setting applies after the wait and closes both screens.
    fx.Settle();
    preview->OnSet();
    for (int i = 0; i < 20; ++i) fx.Step();
    fx.Settle();
    // The options are cached before anything else reaches the host, ahead of the background change
    // that is looked for next.
    EXPECT_EQ(fx.host.calls.front(), "cache");
    EXPECT_NE(std::find(fx.host.calls.begin(), fx.host.calls.end(), "bg felt_red"),
              fx.host.calls.end());
    EXPECT_FALSE(fx.shell->IsShowingUI<KVTICustomizePicker>());
    EXPECT_FALSE(fx.shell->IsShowingUI<KVTICustomizePreview>());
}

TEST(CustomizePicker, ContentStillToDownloadStartsItsDownloadInsteadOfATap) {
    PickerFixture fx;
    RecordingDownloads downloads;
    auto dlc = std::make_shared<DownloadableBackground>();
    // Display order 99 places the entry behind the three felts. The tile is still found by its
    // model below, so the test does not depend on its position.
    dlc->_uniqueId = 40;
    dlc->name = "sky";
    dlc->assetBundleName = "cards/backgrounds";
    dlc->resourceName = "felt_blue";
    dlc->_displayOrder = 99;
    // Added before the picker opens, because the tiles are made from the options at that time.
    fx.host.options->AddDynamicBackgrounds({dlc});
    auto* picker = fx.Open(Type::Backgrounds);
    ASSERT_NE(picker, nullptr);
    KVTCustomizeItem* tile = nullptr;
    for (auto* t : fx.Tiles(*picker))
        if (t->Model() == dlc) tile = t;
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->parentDownloadingOverlay.Get()->IsActiveSelf());
    EXPECT_EQ(tile->lblDownloadStatus.Get()->GetText(),
              KVTUIControlsHost::Text("CUSTOMIZATION_TAP_TO_DOWNLOAD"));
    int clicked = 0;
    // Replaces the picker's own handler, so a tap that gets through is counted here and neither
    // selects the tile nor opens the preview.
    tile->itemClicked = [&clicked](KVTCustomizeItem&) { ++clicked; };
    tile->OnTapped();
    EXPECT_EQ(downloads.started, 1);
    EXPECT_EQ(clicked, 0);
    EXPECT_EQ(tile->lblDownloadStatus.Get()->GetText(),
              KVTUIControlsHost::Text("CUSTOMIZATION_DOWNLOADING"));
    // The fake set `downloading` on the first tap, and a tile whose content is on its way must not
    // ask for it a second time.
    tile->OnTapped();  // already downloading
    EXPECT_EQ(downloads.started, 1);
    // Done: the label asks for a tap, with neither bar nor icon.
    dlc->needsDownload = false;
    dlc->downloading = false;
    // Proves that the tile has subscribed. It is an assertion because calling an empty
    // std::function would throw.
    ASSERT_TRUE(dlc->listener);
    dlc->listener(0.995f);
    EXPECT_EQ(tile->lblDownloadStatus.Get()->GetText(),
              KVTUIControlsHost::Text("CUSTOMIZATION_TAP_TO_USE"));
    EXPECT_FALSE(tile->sliderDownloadProgress.Get()->GetObject().IsActiveSelf());
    EXPECT_FALSE(tile->downloadIcon.Get()->IsActiveSelf());
    // The same gesture that started the download now reaches itemClicked, because the content no
    // longer needs fetching.
    tile->OnTapped();
    EXPECT_EQ(clicked, 1);
    // Closing the picker marks the downloadable backgrounds as viewed.
    fx.shell->DismissView(picker);
    fx.Settle();
    fx.Step();
    EXPECT_EQ(dlc->viewed, 1);
}

TEST(CustomizePreview, ShowsTheFaceNamesInTurnAndCallsBackForEveryButton) {
    PickerFixture fx;
    auto face = fx.host.options->GetCardFaceForIdOrDefault(1);
    // Two names for at least three images make the preview start over: image 0 shows "s1", image 1
    // "h13" and image 2 "s1" again, which is why textures 0 and 2 are equal and 1 differs.
    face->customizationUIAssets = {"s1", "h13"};
    auto* preview = dynamic_cast<KVTCustomizePreviewController*>(
        fx.shell->ShowCustomizePreviewer(KVTCustomizeMode::CardFace, fx.host.current.background,
                                         face, fx.host.current.cardBack, nullptr, nullptr));
    ASSERT_NE(preview, nullptr);
    auto& e = *preview->currentlyDisplayedElement;
    ASSERT_GE(e.cardFaceImages.size(), 3u);
    // Reads the image at every call, so the same lambda also sees what a later
    // LoadPreviewForChoices() has changed.
    const auto texture = [&](std::size_t i) { return e.cardFaceImages[i].Get()->GetTexture(); };
    EXPECT_NE(texture(0), nullptr);
    EXPECT_EQ(texture(0), texture(2));
    EXPECT_NE(texture(0), texture(1));
    EXPECT_NE(e.cardBackImage.Get()->GetTexture(), nullptr);
    EXPECT_NE(e.backgroundImage.Get()->GetTexture(), nullptr);

    // A face without pictures leaves the faces empty.
    face->customizationUIAssets = {};
    // The resource name is replaced along with the list of names, so that neither of them leads to
    // a picture.
    face->resourceName = "missing";
    e.LoadPreviewForChoices(nullptr, face, nullptr, nullptr);
    EXPECT_EQ(texture(0), nullptr);

    int cancels = 0, sets = 0;
    preview->SetCancelButtonCB([&] { ++cancels; });
    preview->SetSetButtonCB([&] { ++sets; });
    e.cancelButton.Get()->onClick.Invoke();
    // The platform's back button takes the same path as the cancel button, hence two cancels and
    // one set in the counts.
    preview->HandleBackButtonPressed();
    e.setButton.Get()->onClick.Invoke();
    EXPECT_EQ(cancels, 2);
    EXPECT_EQ(sets, 1);
    EXPECT_TRUE(fx.shell->IsShowingUI<KVTICustomizePreview>()) << "set does not dismiss by itself";
}

namespace {

// A game manager that counts the settings menu's refreshes and the lists
// it is asked to watch for the frame-rate limiter.
struct CountingGameManager : KVT::Testing::RecordingGameManager {
    // Built before the shell fixture in the test that uses it, so it is already in place when the
    // picker opens and its grid is offered for watching.
    CountingGameManager() : RecordingGameManager("meta-customize-test") {}
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return nullptr; }
    void UpdateSettingsMenu() override { ++settingsMenuUpdates; }
    void FrameRateLimiterObserveScrollRect(Engine::UI::ScrollRect&) override { ++watchedLists; }
    int settingsMenuUpdates = 0, watchedLists = 0;
};

// The turn about the view axis, in degrees from 0 to 360.
float TurnOf(const Engine::UI::RectTransform& rect) {
    return std::fmod(rect.GetObject().GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
}

}  // namespace

TEST(CustomizePicker, ADarkModeChangeRefreshesTheSettingsEveryCheckBoxAndDismissesWhenAsked) {
    CountingGameManager gm;
    PickerFixture fx;
    auto* picker = fx.Open(Type::Backgrounds);
    ASSERT_NE(picker, nullptr);
    EXPECT_GE(gm.watchedLists, 1) << "the grid keeps the frame rate up while it scrolls";
    auto* box = fx.Shown(*picker).darkModeCheckBox.Get();
    ASSERT_NE(box, nullptr);

    // A cancelled change puts the old value back and keeps the picker.
    picker->OnDarkModeSettingChanged(false, false);
    EXPECT_FALSE(gm.baseSettings.isDarkModeEnabled);
    EXPECT_EQ(gm.settingsMenuUpdates, 1);
    EXPECT_TRUE(fx.shell->IsShowingUI<KVTICustomizePicker>());

    picker->OnDarkModeSettingChanged(true, true);
    EXPECT_TRUE(gm.baseSettings.isDarkModeEnabled);
    EXPECT_EQ(gm.settingsMenuUpdates, 2);
    // Every instanced layout is checked, not just the visible one, since a hidden layout would
    // otherwise show an old value when it is next displayed. A layout may have no such box, hence
    // the null test.
    for (auto* e : picker->GetInstancedLayouts())
        if (auto* b = e->darkModeCheckBox.Get()) {
            EXPECT_TRUE(b->IsOn());
        }
    fx.Settle();
    EXPECT_FALSE(fx.shell->IsShowingUI<KVTICustomizePicker>());
}

TEST(CustomizePreview, TheCardBackIsDrawnWithItsOwnMaterialAndTheBackgroundTurnsInLandscape) {
    PickerFixture fx;
    auto background = fx.host.current.background;
    // Set before the preview opens, so the first layout pass already sees the rotating mode.
    background->rotationMode = KVTBackgroundDefinition::BgRotationMode::RotateInLandscape;
    auto* preview = dynamic_cast<KVTCustomizePreviewController*>(fx.shell->ShowCustomizePreviewer(
        KVTCustomizeMode::CardBack, background, fx.host.current.cardFace, fx.host.current.cardBack,
        nullptr, nullptr));
    ASSERT_NE(preview, nullptr);
    fx.Settle();
    fx.Step();
    auto& e = *preview->currentlyDisplayedElement;
    ASSERT_NE(e.cardBackMaterial, nullptr);
    const auto back = e.cardBackImage.Get()->GetTexture();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(e.cardBackMaterial->MainTexture(), back);
    // Setting a texture on the material has no effect on screen unless the image also draws with
    // that same material, so both links are checked.
    EXPECT_EQ(e.cardBackImage.Get()->GetMaterial(), e.cardBackMaterial);
    // Every element has a copy of its own: the shared asset stays untouched.
    auto shared =
        fx.world.GetResources().Load<Engine::Material>("customize/KVTCustomizePreviewCardBack");
    ASSERT_NE(shared, nullptr);
    // The shared material would have a texture here if the preview had written to it instead of to
    // its copy.
    EXPECT_EQ(shared->MainTexture(), nullptr);

    // A landscape area turns the background and swaps its size.
    auto* image = Engine::UI::RectTransform::Of(e.backgroundImage.Get()->GetObject());
    const Engine::Vector2 area = image->ParentRect()->Size();
    // The swap and the turn apply to a landscape area, so the expectations below mean nothing
    // unless the area is wider than high.
    ASSERT_GT(area.x, area.y);
    // After a quarter turn the width runs vertically, so the size is swapped to keep the area
    // covered: an area of 800 by 600 needs an image of 600 by 800.
    EXPECT_EQ(image->SizeDelta(), Engine::Vector2(area.y, area.x));
    EXPECT_NEAR(TurnOf(*image), 270.0f, 0.01f);
    background->rotationMode = KVTBackgroundDefinition::BgRotationMode::DontRotate;
    // The mode is read during layout, so the pass has to run again before the turn and the size go
    // back.
    e.RunLayoutPass();
    EXPECT_EQ(image->SizeDelta(), area);
    EXPECT_NEAR(TurnOf(*image), 0.0f, 0.01f);

    // Release clears the material's texture too.
    e.CleanupResources();
    EXPECT_EQ(e.cardBackMaterial->MainTexture(), nullptr);
    EXPECT_TRUE(e.cardAssets.empty());
}
