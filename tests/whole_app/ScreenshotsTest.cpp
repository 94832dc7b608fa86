// The app's screens headless at a landscape and a portrait phone size and at
// a tablet's (2048x1536 at 264 DPI, which the app, reporting itself as
// Android, lays out with the tablet layouts): a dealt table, a late
// four-seat table, the round results and the game results,
// with key pixels checked where the app says the places are: the cards in
// their slots (face up in the person's hand, backs on the stock), the draw
// highlight around both piles, the sparkle on the person's last card, the
// results screens' Next button inside the screen in its colour, the scores
// shown.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

struct Place {
    int x = -1, y = -1;
};

// "layout EVENT stock x,y discard x,y hand0 x,y ... button x,y scores ..."
std::map<std::string, Place> Places(const std::string& line, std::string& scores) {
    std::map<std::string, Place> places;
    std::istringstream in(line);
    std::string name, value;
    while (in >> name) {
        if (name == "scores") {
            std::getline(in, scores);
            break;
        }
        if (!(in >> value)) break;
        Place p;
        if (std::sscanf(value.c_str(), "%d,%d", &p.x, &p.y) == 2) places[name] = p;
    }
    return places;
}

class Screens : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("rummy-shots-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // "WIDTHxHEIGHT" or "WIDTHxHEIGHT@DPI".
        const std::string param = GetParam();
        std::sscanf(param.c_str(), "%dx%d", &width, &height);
        size = param.substr(0, param.find('@'));
        if (param.find('@') != std::string::npos) dpi = param.substr(param.find('@') + 1);
    }
    void TearDown() override {
        // RUMMY_SHOTS names a folder that keeps the pictures for a look.
        if (const char* keep = std::getenv("RUMMY_SHOTS"))
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().extension() == ".png")
                    fs::copy_file(e.path(), fs::path(keep) / e.path().filename(),
                                  fs::copy_options::overwrite_existing);
        if (!HasFailure()) fs::remove_all(folder);
    }
    using Layouts = std::map<std::string, std::string>;
    // Runs the apps side by side (each writes little to its output) and
    // returns each one's layout lines by event.
    std::vector<Layouts> Run(
        const std::vector<std::pair<std::string, std::vector<std::string>>>& runs) {
        std::vector<std::unique_ptr<PlayAppProcess>> apps;
        for (auto [name, args] : runs) {
            const fs::path data = folder / (name + "-data");
            args.insert(args.begin(), {"--headless", "--size", size, "--data-dir", data.string()});
            if (!dpi.empty()) args.insert(args.begin() + 1, {"--dpi", dpi});
            apps.push_back(
                std::make_unique<PlayAppProcess>(args, (folder / (name + "-stderr.txt")).string()));
        }
        std::vector<Layouts> out;
        for (auto& app : apps) {
            app->ReadUntil({}, std::chrono::seconds(240));
            EXPECT_EQ(app->Wait(), 0);
            Layouts layouts;
            for (const auto& l : app->lines()) {
                const std::string prefix = "rummy: layout ";
                if (l.rfind(prefix, 0) != 0) continue;
                const std::string rest = l.substr(prefix.size());
                layouts[rest.substr(0, rest.find(' '))] = rest.substr(rest.find(' ') + 1);
            }
            out.push_back(std::move(layouts));
        }
        return out;
    }
    std::shared_ptr<Engine::Texture> Shot(const std::string& file) {
        std::string error;
        auto shot = Engine::Texture::LoadFile(folder / file, &error);
        EXPECT_TRUE(shot) << error;
        if (shot) {
            EXPECT_EQ(shot->Width(), width);
            EXPECT_EQ(shot->Height(), height);
        }
        return shot;
    }
    // The pixel at a place given with its origin at the bottom left.
    Engine::Color32 At(const Engine::Texture& shot, Place p) const {
        return shot.GetPixel(p.x, height - 1 - p.y);
    }
    // Whether any pixel within r of the place passes the test (a card's
    // centre may be a pip; its paper shows around it).
    template <typename Test>
    bool Near(const Engine::Texture& shot, Place p, int r, Test test) const {
        for (int dy = -r; dy <= r; dy += 3)
            for (int dx = -r; dx <= r; dx += 3) {
                const Place q{p.x + dx, p.y + dy};
                if (Inside(q) && test(At(shot, q))) return true;
            }
        return false;
    }
    bool Inside(Place p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }

    fs::path folder;
    int width = 0, height = 0;
    std::string size, dpi;
};

bool FaceUp(Engine::Color32 c) {
    // The cards' paper: near white.
    return c.r > 200 && c.g > 200 && c.b > 200;
}
bool Back(Engine::Color32 c) {
    return c.b > c.r + 60 && c.b > c.g + 40;
}
// The header's and the toolbar's dark blue bands.
bool ShellBand(Engine::Color32 c) {
    return c.r < 80 && c.g < 80 && c.b < 120 && c.b > c.r + 15 && c.b > c.g + 15;
}
// The results screens' panel and score boxes.
bool PanelBlue(Engine::Color32 c) {
    return c.b > c.r + 30 && c.b > c.g + 20;
}
// The results screens' Next button, brighter than the table's green.
bool NextGreen(Engine::Color32 c) {
    return c.g > 140 && c.g > c.r + 80 && c.g > c.b + 60;
}
// The last card's sparkle: gold, unlike the card's paper, its pips and the felt.
bool SparkleGold(Engine::Color32 c) {
    return c.r > 200 && c.g > 150 && c.b < 150 && c.r > c.b + 90;
}
// The felt's green.
bool TableGreen(Engine::Color32 c) {
    return c.g > c.r + 40 && c.g > c.b + 25;
}
// The draw highlight's specks: white to pale cyan, brighter than the felt.
bool HighlightSpeck(Engine::Color32 c) {
    return c.r > 130 && c.g > 190 && c.b > 190;
}

TEST_P(Screens, TablesAndResultsShowTheirKeyPixels) {
    auto shotAt = [&](const char* event) {
        return std::string(event) + ":" + (folder / (std::string(event) + ".png")).string();
    };
    const std::vector<std::string> driven{"--auto-person", "--seed", "5", "--bot-delay", "0"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), driven.begin(), driven.end());
        return more;
    };
    auto runs =
        Run({{"two", with({"--players", "2", "--target-score", "40", "--shot-at", shotAt("dealt"),
                           "--shot-at", shotAt("game-results")})},
             {"round", with({"--players", "2", "--target-score", "500", "--frames", "6000",
                             "--shot-at", shotAt("round-results")})},
             {"four", with({"--players", "4", "--frames", "6000", "--shot-at", shotAt("late")})},
             // A longer game, in which the person comes down to one card.
             {"last",
              with({"--players", "2", "--frames", "20000", "--shot-at", shotAt("last-card")})}});
    ASSERT_EQ(runs.size(), 4u);
    const Layouts &two = runs[0], &round = runs[1], &four = runs[2], &last = runs[3];
    for (const auto& [event, layouts] : {std::pair{"dealt", &two},
                                         {"last-card", &last},
                                         {"game-results", &two},
                                         {"round-results", &round},
                                         {"late", &four}}) {
        SCOPED_TRACE(event);
        ASSERT_TRUE(layouts->count(event)) << "no " << event << " screen";
        std::string scores;
        const auto places = Places(layouts->at(event), scores);
        auto shot = Shot(std::string(event) + ".png");
        ASSERT_TRUE(shot);
        const std::string e = event;
        // The table is laid out for the device the size and DPI make.
        EXPECT_EQ(layouts->at(event).find(" tablet 1") != std::string::npos, !dpi.empty());
        if (e == "last-card") {
            // The person's only card, face up, sparkles: gold specks over the
            // lower half of the card (its upper half lies under the seat).
            ASSERT_TRUE(places.count("hand0"));
            const Place card = places.at("hand0");
            EXPECT_TRUE(Inside(card));
            EXPECT_TRUE(Near(*shot, card, 15, FaceUp));
            EXPECT_TRUE(Near(*shot, {card.x, card.y - height / 20}, height / 24, SparkleGold));
        } else if (e == "dealt" || e == "late") {
            // Every hand's middle card and the piles' top cards lie on the screen;
            // the person's cards face up, the stock's back up.
            const int seats = e == "late" ? 4 : 2;
            for (int seat = 0; seat < seats; ++seat) {
                const std::string hand = "hand" + std::to_string(seat);
                ASSERT_TRUE(places.count(hand)) << hand;
                EXPECT_TRUE(Inside(places.at(hand))) << hand;
            }
            ASSERT_TRUE(places.count("stock") && places.count("discard"));
            if (e == "late" && !dpi.empty()) {
                // On the tablet the side seats' fans lie wholly on the screen
                // (the middle card a card's half length inside the edge) and
                // end above the piles, so the right seat's cards leave the
                // stock clear.
                const int inset = std::min(width, height) / 16;
                const Place left = places.at("hand1"), right = places.at("hand3");
                EXPECT_GE(left.x, inset) << "left seat runs off the screen";
                EXPECT_LE(right.x, width - inset) << "right seat runs off the screen";
                for (const Place side : {left, right})
                    EXPECT_GE(side.y - places.at("stock").y, height / 6)
                        << "a side seat's fan reaches down to the piles";
            }
            if (e == "dealt") {
                // The person is to draw: the highlight's ring frames both
                // piles, its specks on the felt just below each of them (the
                // piles lie one and a half pile cards apart; the ring runs
                // 0.84 pile cards below their centres, the cards end at 0.75).
                const Place stock = places.at("stock"), discard = places.at("discard");
                const int pile = std::abs(stock.x - discard.x) * 2 / 3;
                for (const Place p : {stock, discard}) {
                    bool specks = false;
                    for (int y = p.y - pile * 84 / 100 - 4; y <= p.y - pile * 84 / 100 + 2; ++y)
                        for (int x = p.x - pile / 3; x <= p.x + pile / 3 && !specks; ++x)
                            specks = Inside({x, y}) && HighlightSpeck(At(*shot, {x, y}));
                    EXPECT_TRUE(specks) << "no highlight below the pile at " << p.x << "," << p.y;
                }
            }
            EXPECT_TRUE(Near(*shot, places.at("hand0"), 15, FaceUp));
            EXPECT_TRUE(Back(At(*shot, places.at("stock"))));
            EXPECT_TRUE(Near(*shot, places.at("discard"), 15, FaceUp));
            EXPECT_FALSE(TableGreen(At(*shot, places.at("discard"))));
            // Between the piles and the person's hand lies the table (beside the
            // person's seat, which sits over the hand's middle).
            const Place between{places.at("discard").x,
                                (places.at("hand0").y + places.at("stock").y) / 2};
            // The felt is textured: some of its specks are darker than the
            // green test, so the table is looked for around the place.
            EXPECT_TRUE(Near(*shot, between, 9, TableGreen));
            // The header runs across the top, the toolbar across the bottom.
            const auto header = At(*shot, {width / 2, height - 20});
            const auto toolbar = At(*shot, {8, 50});
            EXPECT_TRUE(ShellBand(header))
                << int(header.r) << "," << int(header.g) << "," << int(header.b);
            EXPECT_TRUE(ShellBand(toolbar))
                << int(toolbar.r) << "," << int(toolbar.g) << "," << int(toolbar.b);
        } else {
            // The screen's panel over the table, its green Next button inside the
            // screen, both seats' round and total scores shown.
            ASSERT_TRUE(places.count("button"));
            const Place button = places.at("button");
            EXPECT_TRUE(Inside(button));
            EXPECT_TRUE(Near(*shot, button, 30, NextGreen));
            const auto panel = At(*shot, {width / 2, height / 2});
            EXPECT_TRUE(PanelBlue(panel))
                << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
            for (const char* seat : {"seat0", "seat1"})
                EXPECT_TRUE(std::regex_search(
                    scores, std::regex(std::string(seat) + R"(\s+[-+]?\d+\s+-?\d+)")))
                    << scores;
            // The toolbar has made way for the screen's buttons.
            const auto corner = At(*shot, {4, 4});
            EXPECT_FALSE(ShellBand(corner))
                << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Screens,
                         ::testing::Values("1280x720", "720x1280", "2048x1536@264"));

}  // namespace
