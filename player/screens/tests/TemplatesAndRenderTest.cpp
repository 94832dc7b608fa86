// Every player-screen template loads and finds the parts it names; the
// profile page drawn offscreen at a landscape and a portrait phone shows its
// panel, its buttons and its XP bar where the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Slider.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "player/screens/TBXPlayerProfilePages.h"
#include "player/screens/tests/PlayerScreensTestSupport.h"

namespace PlayerScreensTest {
namespace {

// A text key ("TBX_EMOTE_SELECTION"): capitals, digits and underscores.
bool IsTextKey(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

using namespace TBX::Profile;

template <typename T>
T* Load(ScreensFixture& fx, const std::string& path) {
    auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>(path);
    if (!t) return nullptr;
    Engine::Object* o = fx.world.Instantiate(*t, fx.canvasObject);
    return o ? o->Find<T>() : nullptr;
}

TEST(PlayerScreenTemplates, EveryTemplateFindsThePartsItNames) {
    ScreensFixture fx;
    for (const char* path :
         {"player/TBXPlayerProfilePageLandscape", "player/TBXPlayerProfilePagePortrait"}) {
        SCOPED_TRACE(path);
        auto* e = Load<TBXPlayerProfilePageElements>(fx, path);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->presentationTarget && e->statisticsPageButton && e->editNameButton &&
                    e->doneButton && e->customizationsPageButton && e->playerNameText &&
                    e->beenPlayingSinceText && e->currentAvatarImage && e->statisticsContainer &&
                    e->statisticsResetNotice);
        auto* bar = e->progressionBarElements.Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->textCurrentTitle && bar->barLvlLabel && bar->barXPLabel && bar->sliderXP &&
                    bar->avatarButton && bar->avatarImage && bar->avatarButtonBadge);
        for (auto* b :
             {e->statisticsPageButton.Get(), e->editNameButton.Get(), e->doneButton.Get()})
            EXPECT_NE(b->label.Get(), nullptr);
    }
    auto* page = Load<TBXPlayerProfilePageController>(fx, "player/TBXPlayerProfilePage");
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page->dimmer(), nullptr);
    EXPECT_EQ(page->layoutPrefabs.size(), 2u);
    for (const auto& p : page->layoutPrefabs) EXPECT_TRUE(p);
}

// Every template under assets/player loads and instantiates, and every part
// a component names (a string field other than its type and text, or a list
// of them, that is no resource path nor a text key) is an object id of the
// same document.
TEST(PlayerScreenTemplates, EveryNamedPartExistsInItsDocument) {
    ScreensFixture fx;
    const std::filesystem::path dir = std::filesystem::path(RUMMY_SOURCE_DIR) / "assets/player";
    int documents = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        ++documents;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        std::ifstream in(entry.path());
        const nlohmann::json doc = nlohmann::json::parse(in);
        std::set<std::string> ids;
        std::vector<std::pair<std::string, std::string>> references;  // field, id
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
            if (o.contains("id")) ids.insert(o["id"].get<std::string>());
            for (const auto& c : o.value("components", nlohmann::json::array()))
                for (const auto& [key, value] : c.items()) {
                    if (key == "type" || key == "text") continue;
                    auto note = [&](const nlohmann::json& v) {
                        if (v.is_string() && !v.get<std::string>().empty() &&
                            v.get<std::string>().find('/') == std::string::npos &&
                            !IsTextKey(v.get<std::string>()))
                            references.emplace_back(key, v.get<std::string>());
                    };
                    if (value.is_array())
                        for (const auto& v : value) note(v);
                    else
                        note(value);
                }
            for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
        };
        for (const auto& o : doc["objects"]) walk(o);
        for (const auto& [field, id] : references)
            EXPECT_TRUE(ids.count(id)) << field << " names " << id;
        auto t = fx.world.GetResources().Load<Engine::ObjectTemplate>("player/" + name);
        ASSERT_TRUE(t);
        EXPECT_NE(fx.world.Instantiate(*t, fx.canvasObject), nullptr);
    }
    EXPECT_GT(documents, 0);
}

struct Phone {
    const char* name;
    int width, height;
};
void PrintTo(const Phone& p, std::ostream* os) {
    *os << p.name;
}

class PlayerScreensRender : public ::testing::TestWithParam<Phone> {};

// The colours the templates give the parts.
constexpr int PANEL[3] = {30, 40, 70};
constexpr int DONE[3] = {242, 204, 51};
constexpr int STATS[3] = {51, 115, 230};
constexpr int XP_BACK[3] = {77, 77, 89};
constexpr int XP_FILL[3] = {77, 204, 77};
constexpr int BADGE[3] = {230, 51, 51};

TEST_P(PlayerScreensRender, ProfilePageShowsItsPanelButtonsAndXp) {
    const Phone p = GetParam();
    ScreensFixture fx(p.width, p.height);
    TBXPlayerProfilePageServices s;
    s.playerName = [] { return std::string("Alex"); };
    s.freshInstallDate = [] {
        return std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3},
                                           std::chrono::day{5}};
    };
    TBXPlayerProfilePages pages(*fx.ui, fx.world, "player/TBXPlayerProfilePage", s);
    ASSERT_NE(pages.ShowPlayerProfilePage("", {}, false, false), nullptr);
    fx.Steps(20);
    fx.Render(std::string("profile_") + p.name);

    const auto panel = fx.FindColour(PANEL[0], PANEL[1], PANEL[2]);
    ASSERT_GT(panel.count, 0);
    // The panel is centred and stays on the screen.
    EXPECT_NEAR((panel.x0 + panel.x1) / 2.0, p.width / 2.0, 3);
    EXPECT_NEAR((panel.y0 + panel.y1) / 2.0, p.height / 2.0, 3);
    EXPECT_GE(panel.x0, 0);
    EXPECT_LT(panel.x1, p.width);
    // The buttons sit below the XP bar, whose gold coin is left out.
    const auto track = fx.FindColour(XP_BACK[0], XP_BACK[1], XP_BACK[2]);
    const auto done = fx.FindColour(DONE[0], DONE[1], DONE[2], track.y1 + 1);
    const auto stats = fx.FindColour(STATS[0], STATS[1], STATS[2]);
    ASSERT_GT(done.count, 0);
    ASSERT_GT(stats.count, 0);
    if (p.width > p.height) {
        EXPECT_LT(stats.x1, done.x0) << "statistics left of done";
    } else {
        EXPECT_LT(stats.y1, done.y0) << "statistics above done";
    }
    // The bar's fill covers 40 of its 100 XP.
    const auto back = fx.FindColour(XP_BACK[0], XP_BACK[1], XP_BACK[2]);
    const auto fill = fx.FindColour(XP_FILL[0], XP_FILL[1], XP_FILL[2]);
    ASSERT_GT(back.count, 0);
    ASSERT_GT(fill.count, 0);
    EXPECT_EQ(fill.x0, back.x0 > fill.x0 ? fill.x0 : back.x0);
    const double whole = back.x1 - fill.x0 + 1;
    EXPECT_NEAR((fill.x1 - fill.x0 + 1) / whole, 0.4, 0.03);
    // The avatar button's badge shows until the customizations are seen.
    EXPECT_GT(fx.FindColour(BADGE[0], BADGE[1], BADGE[2]).count, 0);
    // The name is drawn in white inside the panel's top part.
    const auto white = fx.FindColour(255, 255, 255);
    ASSERT_GT(white.count, 0);
    EXPECT_LT(white.y0, panel.y0 + (panel.y1 - panel.y0) / 3);
}

INSTANTIATE_TEST_SUITE_P(Phones, PlayerScreensRender,
                         ::testing::Values(Phone{"landscape", 1280, 720},
                                           Phone{"portrait", 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlayerScreensTest
