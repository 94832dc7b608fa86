// The emote picker embedded in a hosting page (as the profile's
// customizations page holds it): built from its layout template under the
// host, configured with the game's emotes, a tap swap saved to the emote
// manager while the picker stays on its page, and cancel showing the
// equipped order again.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/base/services/KVTUserSettings.h"
#include "meta/emotes/TBXCustomizeEmotePickerController.h"
#include "meta/emotes/TBXMetaEmotesTypes.h"
#include "player/avatars/TBXCustomizationOptions.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/tests/EmoteDefinitionForTests.h"
#include "player/screens/TBXPlayerProfileCustomizationsPageElements.h"
#include "player/screens/TBXPlayerProfileCustomizationsToggleMenuView.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace ShellTest;
using TBX::Customization::TBXCustomizeEmotePickerController;
using TBX::Customization::TBXCustomizeEmotePickerElements;
using TBX::Customization::TBXCustomizeItem;
using TBX::Emotes::TBXEmoteConfiguration;

class Emotes : public TBX::Emotes::TBXEmoteManager {
public:
    using TBXEmoteManager::TBXEmoteManager;
    bool SupportsEquippedEmoteMenu() const override { return true; }
    int GetAppUserIndex() const override { return 0; }
    int GetCurrentNumberOfPlayers() const override { return 2; }
};

using TBX::Emotes::Testing::EmoteDef;

std::shared_ptr<TBXEmoteConfiguration> Configuration() {
    auto c = std::make_shared<TBXEmoteConfiguration>();
    for (std::int32_t id = 1000; id < 1012; ++id)
        c->definitions.push_back(EmoteDef(id, "emote" + std::to_string(id)));
    TBX::Emotes::TBXEmoteButtonPage first, second;
    for (std::int32_t id = 1000; id < 1004; ++id) first.buttonConfigs.push_back({id});
    for (std::int32_t id = 1004; id < 1008; ++id) second.buttonConfigs.push_back({id});
    c->pages = {first, second};
    return c;
}

// The game's customization options with the configuration's emotes.
struct Host : KVTICustomizationHost {
    std::shared_ptr<TBX::Common::TBXCustomizationOptions> options =
        std::make_shared<TBX::Common::TBXCustomizationOptions>();
    KVT::Common::KVTUserSettings settings;
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVTCustomizationChoice CurrentCustomization() const override { return {}; }
    KVTCustomizationChoice LastSavedCustomization() const override { return {}; }
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    void LockScreenToCurrentOrientation() override {}
    void LockScreenToOrientation(bool) override {}
    void RestoreSupportedScreenOrientation() override {}
    std::string AppTitle() const override { return "Rummy"; }
    std::optional<EventObjective> HolidayEventObjective() const override { return std::nullopt; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return std::nullopt; }
    void CacheCurrentCustomizationOptions() override {}
    void ChangeBackground(std::shared_ptr<KVT::Common::KVTBackgroundDefinition>) override {}
    void ChangeCardVisuals(std::shared_ptr<KVT::Common::KVTCardFaceDefinition>,
                           std::shared_ptr<KVT::Common::KVTCardBackDefinition>, bool) override {}
    void SavePreferencesNow() override {}
    void ReportAnalyticsForVisuals() override {}
    void UpdateLayout() override {}
};

std::vector<std::int32_t> Shown(const TBXCustomizeEmotePickerElements& e) {
    std::vector<std::int32_t> ids;
    for (const auto& h : e.headerElements)
        ids.push_back(h.Get() && h.Get()->Model() ? h.Get()->Model()->UniqueId() : -1);
    return ids;
}

std::vector<std::int32_t> Equipped(const Emotes& emotes) {
    std::vector<std::int32_t> ids;
    for (const auto& page : emotes.equippedEmotes)
        for (const auto& slot : page) ids.push_back(slot.id);
    return ids;
}

struct EmbeddedFixture : ShellFixture {
    Host host;
    Emotes emotes{Configuration()};
    TBXCustomizeEmotePickerController* picker = nullptr;
    Engine::Object* page = nullptr;
    // `hostTab`: the hosting page's last tab (none: a plain host object);
    // `hosted` false: a screen of its own. `layouts`: copies of the layout.
    explicit EmbeddedFixture(
        bool hosted = true, int layouts = 1,
        std::optional<TBX::Profile::TBXPlayerProfileCustomizationsPageElements::Options> hostTab =
            std::nullopt)
        : ShellFixture(1280, 720) {
        TBX::Customization::RegisterMetaEmotesTypes(world);
        emotes.AssignEquippedEmotes({});
        for (const auto& d : emotes.configuration().definitions)
            host.options->emotes.push_back(std::make_shared<TBX::Emotes::TBXEmoteDefinition>(d));
        shell->customizationHost = &host;
        page = &world.CreateObject("HostingPage", *canvasObject);
        page->Add<Engine::UI::RectTransform>();
        if (hostTab) {
            auto& tabs = world.CreateObject("Tabs", *page)
                             .Add<TBX::Profile::TBXPlayerProfileCustomizationsToggleMenuView>();
            tabs.SetLastKnownTab(*hostTab);
            page->Add<TBX::Profile::TBXPlayerProfileCustomizationsPageElements>().toggleMenuView =
                Engine::Handle<TBX::Profile::TBXPlayerProfileCustomizationsToggleMenuView>(&tabs);
        }
        Engine::Object& holder = world.CreateObject("EmotesPage", *page);
        holder.Add<Engine::UI::RectTransform>();
        picker = &holder.Add<TBXCustomizeEmotePickerController>();
        for (int i = 0; i < layouts; ++i)
            picker->layoutPrefabs.push_back(world.GetResources().Load<Engine::ObjectTemplate>(
                "emotes/picker/TBXCustomizeEmotePickerElement"));
        // As the hosting page sets it up: layouts, host, the emotes.
        const KVT::UI::KVTLayout layout;
        static_cast<KVT::UI::KVTIMultiLayoutUI&>(*picker).Init(layout, layout);
        picker->Init(hosted ? page : nullptr);
        picker->ConfigureAsEmotePage();
        Step();
    }
    // The grid tile of an emote (none when the grid lacks it).
    TBXCustomizeItem* GridTile(std::int32_t id) {
        for (auto& h : Elements().inventoryElements)
            if (h.Get() && h.Get()->Model() && h.Get()->Model()->UniqueId() == id) return h.Get();
        return nullptr;
    }
    TBXCustomizeEmotePickerElements& Elements() {
        return *dynamic_cast<TBXCustomizeEmotePickerElements*>(picker->currentlyDisplayedElement);
    }
    // A tap on header slot 0, then on the grid tile of `id`; the swap runs out.
    void TapSwap(std::int32_t id) {
        auto& e = Elements();
        e.OnCustomizationTileTapped(*e.headerElements[0].Get(), true);
        for (auto& h : e.inventoryElements)
            if (h.Get() && h.Get()->Model() && h.Get()->Model()->UniqueId() == id)
                e.OnCustomizationTileTapped(*h.Get(), true);
        // A scroll may come first; the selection is reset once the swap ends.
        for (int i = 0; i < 400 && (e.isPlayingSwapAnimation || e.lastSelectedItem.Get()); ++i) {
            picker->DoUpdate({0.05f, 0.05f});
            Step();
        }
        ASSERT_FALSE(e.isPlayingSwapAnimation);
        ASSERT_EQ(e.lastSelectedItem.Get(), nullptr);
    }
};

// A tap swap takes the template's timings twice over: it ends 1.4 s after
// it starts (a drag swap's 0.7 s at the tap multiplier of 2).
TEST(EmbeddedEmotePicker, ATapSwapEndsAfterOnePointFourSeconds) {
    EmbeddedFixture fx;
    auto& e = fx.Elements();
    float clock = 0, started = -1;
    e.onStartSwapAnimation = [&] { started = clock; };
    ASSERT_NE(fx.GridTile(1010), nullptr);
    e.OnCustomizationTileTapped(*e.headerElements[0].Get(), true);
    e.OnCustomizationTileTapped(*fx.GridTile(1010), true);
    for (int i = 0; i < 200 && (started < 0 || e.isPlayingSwapAnimation); ++i) {
        fx.picker->DoUpdate({0.01f, 0.01f});
        fx.Step(0.01f);
        clock += 0.01f;
    }
    ASSERT_GE(started, 0) << "the swap never started";
    EXPECT_FALSE(e.isPlayingSwapAnimation);
    EXPECT_NEAR(clock - started, 1.4f, 0.05f);
}

// A turn of the screen during a swap completes it: the slot shows the new
// emote and the picker takes taps again.
TEST(EmbeddedEmotePicker, ARotationDuringASwapCompletesIt) {
    EmbeddedFixture fx;
    auto& e = fx.Elements();
    ASSERT_NE(fx.GridTile(1011), nullptr);
    e.OnCustomizationTileTapped(*e.headerElements[0].Get(), true);
    e.OnCustomizationTileTapped(*fx.GridTile(1011), true);
    for (int i = 0; i < 200 && !e.isPlayingSwapAnimation; ++i) fx.Step(0.01f);
    ASSERT_TRUE(e.isPlayingSwapAnimation);
    fx.picker->HandleScreenSizeChanged(KVT::UI::KVTLayout{});
    fx.Step();
    auto& now = fx.Elements();
    EXPECT_FALSE(now.isPlayingSwapAnimation);
    EXPECT_EQ(Shown(now).front(), 1011);
}

// A turn with the picker on screen (its own screen, or the host's emote tab
// last shown) brings every layout to the edited order; with the host on
// another tab only the shown layout follows (the base's reload).
TEST(EmbeddedEmotePicker, ARotationWithThePickerShownReloadsEveryLayout) {
    using Tab = TBX::Profile::TBXPlayerProfileCustomizationsPageElements::Options;
    struct Case {
        const char* name;
        bool hosted;
        std::optional<Tab> hostTab;
        bool otherLayoutFollows;
    };
    const Case cases[] = {
        {"a screen of its own", false, std::nullopt, true},
        {"the host's emote tab", true, Tab::Emotes, true},
        {"the host's picture-avatar tab", true, Tab::OfflineAvatars, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmbeddedFixture fx(c.hosted, 2, c.hostTab);
        const auto& layouts = fx.picker->GetInstancedLayouts();
        ASSERT_EQ(layouts.size(), 2u);
        auto* other = dynamic_cast<TBXCustomizeEmotePickerElements*>(
            layouts[0] == fx.picker->currentlyDisplayedElement ? layouts[1] : layouts[0]);
        ASSERT_NE(other, nullptr);
        fx.TapSwap(1010);
        fx.picker->HandleScreenSizeChanged(KVT::UI::KVTLayout{});
        fx.Step();
        EXPECT_EQ(Shown(fx.Elements()).front(), 1010);
        const auto otherShown = Shown(*other);
        EXPECT_EQ(!otherShown.empty() && otherShown.front() == 1010, c.otherLayoutFollows);
    }
}

// A long press on header slot 0 dragged with the mouse and let go: on slot
// 1 the drag swap ends 0.7 s after the release and slot 0 shows slot 1's
// emote; on empty space the tile flies back in 0.25 s and the slot keeps
// its emote. Either way the picker takes taps again.
TEST(EmbeddedEmotePicker, ADraggedTileSwapsInPointSevenSecondsOrFliesBackInAQuarter) {
    struct Case {
        const char* name;
        bool ontoSlot1;
        float seconds;
        std::int32_t slotAfter;
    };
    const Case cases[] = {
        {"dropped on header slot 1", true, 0.7f, 1001},
        {"dropped on empty space", false, 0.25f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmbeddedFixture fx;
        auto& e = fx.Elements();
        TBXCustomizeItem* target = e.headerElements[1].Get();
        ASSERT_NE(target, nullptr);
        const Engine::Vector2 drop =
            c.ontoSlot1
                ? Engine::UI::RectTransformUtility::WorldToScreenPoint(
                      fx.shell->GetUICamera(), target->GetObject().GetTransform().Position())
                : Engine::Vector2{2, 2};
        auto& input = fx.world.GetInput();
        input.MouseButtonChanged(Engine::MouseButton::Left, true, drop.x, drop.y);
        e.OnCustomizationTileLongPressed(*e.headerElements[0].Get());
        ASSERT_TRUE(e.isLongPressDragging);
        // Each frame begins with the input's frame, as the host's does.
        input.BeginFrame();
        fx.Step(0.01f);
        input.MouseButtonChanged(Engine::MouseButton::Left, false, drop.x, drop.y);
        float clock = 0;
        auto busy = [&e] {
            return e.isLongPressDragging || e.isPlayingSwapAnimation ||
                   e.selectedItemAnimationCopyForLongPress.Get() != nullptr;
        };
        for (int i = 0; i < 300 && busy(); ++i) {
            input.BeginFrame();
            fx.picker->DoUpdate({0.01f, 0.01f});
            fx.Step(0.01f);
            clock += 0.01f;
        }
        EXPECT_FALSE(busy());
        EXPECT_NEAR(clock, c.seconds, 0.05f);
        EXPECT_EQ(Shown(e).front(), c.slotAfter);
        EXPECT_EQ(e.lastSelectedItem.Get(), nullptr) << "the picker is locked";
    }
}

TEST(EmbeddedEmotePicker, ShowsTheGameEmotesAndSavesATapSwapWhileStayingOnItsPage) {
    EmbeddedFixture fx;
    ASSERT_NE(fx.picker->currentlyDisplayedElement, nullptr);
    EXPECT_EQ(fx.picker->parentElement, fx.page);
    auto& e = fx.Elements();
    EXPECT_EQ(Shown(e),
              (std::vector<std::int32_t>{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));
    EXPECT_EQ(e.inventoryElements.size(), 12u);

    int saved = 0;
    fx.picker->SetOnSaveCallback([&saved] { ++saved; });
    fx.TapSwap(1010);
    EXPECT_EQ(Shown(e).front(), 1010);
    fx.picker->OnSaveClicked();
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Equipped(fx.emotes).front(), 1010);
    EXPECT_TRUE(fx.picker->GetObject().IsActiveInHierarchy()) << "the page keeps its picker";

    // Cancel forgets the next edit and shows the equipped order again.
    fx.TapSwap(1011);
    EXPECT_EQ(Shown(fx.Elements()).front(), 1011);
    fx.picker->OnCancelButtonClicked();
    EXPECT_EQ(Shown(fx.Elements()).front(), 1010);
    EXPECT_EQ(Equipped(fx.emotes).front(), 1010);
}

}  // namespace
