// Makes the holiday kind's data and pictures. Pictures (PNG, from simple
// shapes) go under <images>: per holiday theme a badge and its grey form,
// five decoration pictures (the cards' revealed faces) and a map
// background; the map marker, the hub icons, the blocker and the earned
// badge's ring and rays. Data (JSON and
// "deal<TAB>text" metadata) goes under <data>: the definitions of the dated
// holiday weeks and of week indexes 1 to 53, the objective set with its
// tutorial, normal, easy and challenge lists, the objective groups, the
// configuration with its defaults, the deal metadata, and the map's
// templates (the screen, the world-space map's definitions and the earned
// badge's widget). Deterministic.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PatternArt.h"
#include "PatternTemplates.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;
using Engine::Color32;

// A holiday look: its name key, its two colours and the Sunday of its week
// (0 for the week-index themes).
struct Theme {
    std::string name;
    Color32 main, accent;
    int sunday;
};

const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes{
        {"WINTER", {70, 130, 200, 255}, {235, 245, 255, 255}, 0},
        {"NEW_YEAR", {40, 40, 90, 255}, {250, 210, 80, 255}, 20251228},
        {"VALENTINE", {200, 50, 90, 255}, {255, 200, 215, 255}, 20260208},
        {"SPRING", {90, 170, 90, 255}, {250, 230, 120, 255}, 20260405},
        {"SUMMER", {240, 160, 50, 255}, {90, 200, 230, 255}, 20260705},
        {"HARVEST", {180, 100, 40, 255}, {240, 200, 120, 255}, 20261025},
        {"FESTIVE", {30, 120, 60, 255}, {210, 40, 40, 255}, 20261220},
    };
    return themes;
}

Color32 Grey(Color32 c) {
    const auto v = static_cast<std::uint8_t>((c.r * 30 + c.g * 59 + c.b * 11) / 100);
    return {v, v, v, 255};
}

Shape Star(float cx, float cy, float r, int points) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < points * 2; ++i) {
        const float a = static_cast<float>(i) * kPi / static_cast<float>(points) - kPi / 2;
        const float d = i % 2 == 0 ? r : r * 0.45f;
        pts.emplace_back(cx + d * std::cos(a), cy + d * std::sin(a));
    }
    return Polygon(pts);
}

Texture Badge(const Theme& t, bool grey) {
    const Color32 main = grey ? Grey(t.main) : t.main;
    const Color32 accent = grey ? Grey(t.accent) : t.accent;
    Texture p(192, 192);
    Fill(p, Disc(96, 96, 90), main);
    Fill(p, Arc(96, 96, 76, 8, 0, 360), accent);
    Fill(p, Star(96, 96, 54, 5), accent);
    return p;
}

// The five revealed faces: a star, a tree, a snowflake, a heart and a gift,
// in the theme's colours on a light card.
Texture Decoration(const Theme& t, int index) {
    Texture p(160, 224);
    Fill(p, RoundRect(4, 4, 156, 220, 14), {252, 250, 244, 255});
    Fill(p, RoundRect(12, 12, 148, 212, 10), t.accent);
    switch (index) {
        case 0:
            Fill(p, Star(80, 112, 56, 5), t.main);
            break;
        case 1:
            Fill(p, Polygon({{80, 40}, {130, 160}, {30, 160}}), t.main);
            Fill(p, RoundRect(70, 160, 90, 190, 2), {110, 70, 40, 255});
            break;
        case 2:
            for (int k = 0; k < 3; ++k)
                Fill(p, Turned(Line(80, 50, 80, 174, 10), 80, 112, static_cast<float>(60 * k)),
                     t.main);
            break;
        case 3:
            Fill(p,
                 Union({Disc(58, 96, 26), Disc(102, 96, 26),
                        Polygon({{34, 106}, {126, 106}, {80, 164}})}),
                 t.main);
            break;
        default:
            Fill(p, RoundRect(36, 80, 124, 170, 6), t.main);
            Fill(p, Union({Line(80, 80, 80, 170, 10), Line(36, 120, 124, 120, 10)}), t.accent);
            break;
    }
    return p;
}

// The map's background: the theme's colour with soft dots; it repeats
// without seams, as the map scrolls it.
Texture Background(const Theme& t) {
    Texture p(256, 256);
    Fill(p, RoundRect(0, 0, 256, 256, 0), t.main);
    for (int i = 0; i < 12; ++i)
        Fill(
            p,
            Wrapped(Disc(static_cast<float>((i * 97) % 256), static_cast<float>((i * 61) % 256), 6),
                    256, 256),
            Color32{t.accent.r, t.accent.g, t.accent.b, 120});
    return p;
}

Texture Marker() {
    Texture p(128, 128);
    Fill(p, Star(64, 58, 48, 5), {250, 200, 60, 255});
    Fill(p, Disc(64, 58, 14), {255, 255, 255, 255});
    return p;
}

Texture HubIcon(bool completed) {
    Texture p(160, 160);
    Fill(p, Disc(80, 80, 76), completed ? Color32{90, 190, 110, 255} : Color32{200, 60, 60, 255});
    Fill(p, Star(80, 80, 56, 5), {255, 255, 255, 255});
    return p;
}

Texture Blocker() {
    Texture p(160, 160);
    Fill(p, RoundRect(24, 70, 136, 140, 10), {200, 60, 60, 255});
    Fill(p, Arc(80, 70, 34, 12, 0, 180), {200, 200, 210, 255});
    Fill(p, Disc(80, 104, 10), {40, 40, 40, 255});
    return p;
}

// The earned badge's ring: white (the badge's border colour tints it) with
// eight small stars set in it.
Texture BadgeBorder() {
    Texture p(192, 192);
    std::vector<Shape> stars;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4;
        stars.push_back(Star(96 + 89 * std::cos(a), 96 + 89 * std::sin(a), 9, 5));
    }
    Fill(p, Union({Minus(Disc(96, 96, 93), Disc(96, 96, 85)), Union(std::move(stars))}),
         {255, 255, 255, 255});
    return p;
}

// Light behind an earned badge: sixteen thin warm rays with a soft halo.
Texture GodRays() {
    Texture p = PatternArt::BadgeRays(256, 16, kPi / 48, {255, 236, 170, 150});
    Fill(p, Disc(128, 128, 70), {255, 246, 210, 90});
    return p;
}

std::string Hex(Color32 c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", c.r, c.g, c.b);
    return b;
}

std::string Lower(std::string s) {
    for (auto& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::string DefinitionJson(int id, int weekIndex, const Theme& t) {
    const std::string folder = "Images/Holiday/" + Lower(t.name) + "/";
    std::string s = "    {\"id\": " + std::to_string(id) +
                    ", \"weekIndex\": " + std::to_string(weekIndex) +
                    ", \"nameKey\": \"HOLIDAY_EVENT_NAME_" + t.name + "\",\n     \"badge\": \"" +
                    folder + "badge\", \"grayscaleBadge\": \"" + folder +
                    "badge_grey\", \"marker\": \"Images/Holiday/marker\",\n" +
                    "     \"hubIcon\": \"Images/Holiday/hub_icon\", \"hubIconCompleted\": "
                    "\"Images/Holiday/hub_icon_completed\",\n" +
                    "     \"decorations\": [";
    for (int i = 0; i < 5; ++i)
        s += std::string(i ? ", " : "") + "\"" + folder + "decoration_" + std::to_string(i) + "\"";
    s += "],\n     \"mapTheme\": {\"mapBackgroundColor\": \"" + Hex(t.main) +
         "\", \"mapPathColor\": \"#8C8C96\", " + "\"mapPathFilledColor\": \"" + Hex(t.accent) +
         "\", \"StartColor\": \"#FFD24A\", \"mapBackground\": \"" + folder +
         "background\",\n       \"nodeBaseColor\": \"" + Hex(t.main) + "\", \"nodeDarkColor\": \"" +
         Hex(Grey(t.main)) + "\", \"nodeOuterCircleColor\": \"" + Hex(t.accent) +
         "\", \"nodeOutlineColor\": \"#5A5A64\", " +
         "\"nodeOutlineFilledColor\": \"#FFFFFF\",\n       \"nodeChallengeBaseColor\": "
         "\"#7A3CC8\", " +
         "\"nodeChallengeDarkColor\": \"#3C1E64\", \"nodeChallengeOuterCircleColor\": "
         "\"#D2B4FF\", " +
         "\"nodeChallengeOutlineColor\": \"#5A5A64\", \"nodeChallengeOutlineFilledColor\": "
         "\"#FFFFFF\",\n" +
         "       \"subheaderColor\": \"" + Hex(t.accent) +
         "\", \"dividerColor\": \"#FFFFFF\", \"progressionColor\": \"#FFD24A\", " +
         "\"buttonColor\": \"" + Hex(t.main) +
         "\"},\n     \"blockerTheme\": \"Images/Holiday/blocker\", \"hasBadgeReward\": true}";
    return s;
}

void WriteDefinitions(const fs::path& file) {
    std::ofstream out(file);
    out << "{\n  \"definitions\": [\n";
    // Week indexes 1..53 (ids 100 + index) first: the fallback takes the
    // definition at list position (week index - 1). They take the themes in
    // turn; the dated holiday weeks follow.
    for (int w = 1; w <= 53; ++w)
        out << (w > 1 ? ",\n" : "")
            << DefinitionJson(100 + w, w,
                              Themes()[static_cast<std::size_t>((w - 1) % Themes().size())]);
    for (const auto& t : Themes())
        if (t.sunday != 0) out << ",\n" << DefinitionJson(t.sunday, 0, t);
    out << "\n  ]\n}\n";
}

// The objective set: 50 a week, 100 normal objectives (two weeks' worth) over
// goals 1..10, 3 tutorials, 20 easy deals outside the normal ones and 10
// challenges over goals 11..15; layouts ride in the text value.
void WriteObjectives(const fs::path& file) {
    std::ofstream out(file);
    auto o = [](int deal, int goal, int stat, int layout) {
        return "{\"dealNumber\": " + std::to_string(deal) +
               ", \"goalId\": " + std::to_string(goal) +
               ", \"statValue\": " + std::to_string(stat) +
               ", \"statSecondaryValue\": -1, \"statStringValue\": \"" + std::to_string(layout) +
               "\"}";
    };
    auto list = [&out](const char* name, const std::vector<std::string>& items, bool last) {
        out << "      \"" << name << "\": [\n";
        for (std::size_t i = 0; i < items.size(); ++i)
            out << "        " << items[i] << (i + 1 < items.size() ? ",\n" : "\n");
        out << "      ]" << (last ? "\n" : ",\n");
    };
    std::vector<std::string> tutorial, normal, easy, challenge;
    for (int i = 0; i < 3; ++i) tutorial.push_back(o(10 + i, 1 + i, 1, 0));
    for (int i = 0; i < 100; ++i) normal.push_back(o(100 + i, 1 + i % 10, 1 + i % 3, i % 4));
    for (int i = 0; i < 20; ++i) easy.push_back(o(400 + i, 1 + i % 3, 1, 0));
    for (int i = 0; i < 10; ++i) challenge.push_back(o(600 + i, 11 + i % 5, 2 + i % 2, i % 4));
    out << "{\n  \"sets\": [\n    {\n      \"maxObjectivesPerWeek\": 50,\n";
    list("tutorialDealObjectives", tutorial, false);
    list("allDealObjectives", normal, false);
    list("easyDealObjectives", easy, false);
    list("challengeDealObjectives", challenge, true);
    out << "    }\n  ],\n  \"goalsWithoutAutoComplete\": [4, 13],\n";
    out << "  \"objectiveGroups\": {\"objectivesBetweenDuplicates\": 3, \"groups\": [[1, 11], [2, "
           "12, 5], [3, 13], "
           "[4, 14, 8], [6, 15]]}\n}\n";
}

void WriteMetadata(const fs::path& file) {
    std::ofstream out(file);
    for (int deal = 100; deal < 200; ++deal) out << deal << '\t' << "layout " << (deal % 4) << '\n';
}

void WriteConfiguration(const fs::path& file) {
    std::ofstream(file) << R"({
  "eventRefreshDayOfWeek": 0,
  "eventRefreshHour": 0,
  "eventDurationInDays": 7,
  "endingSoonPopupHoursLeft": 24,
  "defaultNumberOfNodes": 50,
  "dealsToBadgeStatus": [3, 13, 25, 40, 50],
  "dealsToDecorationNodeStatus": [5, 17, 27, 38, 47],
  "defaultBlocker": {"blockerLevelsDistance": -1, "excludedBlockerLevels": []},
  "defaultEnableChallengeLevels": false,
  "challengeLevelIndexes": [8, 15, 22, 33, 44],
  "badgeScale": 0.3,
  "metadataFiles": ["HolidayDealMetadata.txt"],
  "badgeNodeTimings": {"dimmerFadeInDuration": 0.15, "badgeFadeInDuration": 0.3,
    "badgeAppearDuration": 0.6, "holdDuration": 1.35, "moveToTabDuration": 0.6,
    "badgeFadeOutDuration": 0.3, "dimmerAlpha": 0.7, "appearTweenElasticity": 2.0,
    "minimumBadgeScale": 0.05}
}
)";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: holiday-assets <images folder> <data folder>\n");
        return 2;
    }
    const fs::path images = argv[1], data = argv[2];
    fs::create_directories(data);
    bool ok = true;
    for (const auto& t : Themes()) {
        const fs::path folder = images / Lower(t.name);
        fs::create_directories(folder);
        ok &= SavePicture(Badge(t, false), folder / "badge.png");
        ok &= SavePicture(Badge(t, true), folder / "badge_grey.png");
        ok &= SavePicture(Background(t), folder / "background.png");
        for (int i = 0; i < 5; ++i)
            ok &= SavePicture(Decoration(t, i),
                              folder / ("decoration_" + std::to_string(i) + ".png"));
    }
    ok &= SavePicture(Marker(), images / "marker.png");
    ok &= SavePicture(HubIcon(false), images / "hub_icon.png");
    ok &= SavePicture(HubIcon(true), images / "hub_icon_completed.png");
    ok &= SavePicture(Blocker(), images / "blocker.png");
    ok &= SavePicture(BadgeBorder(), images / "badge_border.png");
    ok &= SavePicture(GodRays(), images / "badge_godrays.png");
    using namespace PatternTemplates;
    WriteJson(data / "HolidayEventBadgeWidget.json",
              BadgeWidgetTemplate({"HolidayEventBadgeWidget", "Images/Holiday/badge_godrays.png",
                                   "Images/Holiday/badge_border.png"}));
    WriteJson(data / "HolidayEventSagaMapWorldSpace.json",
              MapDefinitions({"HolidayLevelNode", "HolidayMarker", "HolidayBlocker"}));
    // The events map's layouts under the holiday kind's screen controller.
    WriteJson(
        data / "HolidayEventSagaMapScreen.json",
        MapScreenTemplate("HolidayEventSagaMapScreen", "KVTHolidayEventsHubSagaMapScreenController",
                          {"eventsmap/screens/KVTEventsHubSagaMapScreenLandscape",
                           "eventsmap/screens/KVTEventsHubSagaMapScreenPortrait"}));
    WriteDefinitions(data / "HolidayEventDefinitions.json");
    WriteObjectives(data / "HolidayEventObjectives.json");
    WriteMetadata(data / "HolidayDealMetadata.txt");
    WriteConfiguration(data / "HolidayEventsConfiguration.json");
    return ok ? 0 : 1;
}
