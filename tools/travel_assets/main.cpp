// Makes the travel kinds' data and pictures. Pictures (PNG, from simple
// shapes) go under <images>: for each of the 53 weeks a travel badge (a
// globe with the week's colour and a plane) and its grey form, a souvenir
// badge (a postcard) and its grey form, the souvenir kind's own pictures
// (souvenir_art.cpp), the map marker, the hub icons, the blocker picture,
// the earned badge's ring and rays, and the maps' props. Data (JSON) goes
// under <data>: the definitions of both kinds for week indexes 1 to 53, the
// objective sets, the souvenir schedule with its token cards, the
// configurations with their defaults, both kinds' map definitions, their
// props definitions and the earned badge widget's template. Deterministic:
// the same files every run.
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "PatternArt.h"
#include "PatternTemplates.h"
#include "TravelPropsArt.h"
#include "souvenir_art.h"
#include "souvenir_data.h"

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"
#include "tools/weekly_art/WeekColours.h"

namespace {

using namespace PatternTemplates;

namespace fs = std::filesystem;
using namespace ArtTools;
using Engine::Color32;

constexpr int kWeeks = 53;

Shape Plane(float cx, float cy, float s) {
    return Union({Polygon({{cx - s, cy + s * 0.15f}, {cx + s, cy}, {cx - s, cy - s * 0.15f}}),
                  Polygon({{cx - s * 0.2f, cy},
                           {cx + s * 0.1f, cy - s * 0.8f},
                           {cx + s * 0.3f, cy - s * 0.8f},
                           {cx + s * 0.2f, cy}}),
                  Polygon({{cx - s * 0.2f, cy},
                           {cx + s * 0.1f, cy + s * 0.8f},
                           {cx + s * 0.3f, cy + s * 0.8f},
                           {cx + s * 0.2f, cy}})});
}

Texture TravelBadge(int week, bool grey) {
    const Color32 sea = grey ? Grey(TravelWeekColour(week)) : TravelWeekColour(week);
    const Color32 land = grey ? Color32{200, 200, 200, 255} : Color32{250, 240, 205, 255};
    Texture t(192, 192);
    Fill(t, Disc(96, 96, 90), sea);
    // A parallel ring and two meridians over the globe.
    Fill(t, Arc(96, 96, 60, 6, 0, 360), land);
    Fill(t, Line(96, 10, 96, 182, 6), land);
    Fill(t, Line(10, 96, 182, 96, 6), land);
    Fill(t, Turned(Plane(96, 96, 46), 96, 96, static_cast<float>(week * 7 % 360)),
         grey ? Color32{90, 90, 90, 255} : Color32{40, 40, 60, 255});
    return t;
}

Texture SouvenirBadge(int week, bool grey) {
    const Color32 colour = grey ? Grey(TravelWeekColour(week)) : TravelWeekColour(week);
    Texture t(192, 192);
    Fill(t, RoundRect(16, 40, 176, 152, 14), {250, 250, 245, 255});
    Fill(t, RoundRect(26, 50, 110, 142, 8), colour);
    Fill(t, RoundRect(124, 56, 166, 92, 4),
         grey ? Color32{150, 150, 150, 255} : Color32{220, 70, 60, 255});
    for (int i = 0; i < 3; ++i)
        Fill(t, Line(120, 108.0f + i * 12, 168, 108.0f + i * 12, 3), {120, 120, 130, 255});
    return t;
}

Texture Marker() {
    Texture t(128, 128);
    Fill(t, Disc(64, 50, 40), {235, 80, 60, 255});
    Fill(t, Polygon({{30, 66}, {98, 66}, {64, 124}}), {235, 80, 60, 255});
    Fill(t, Disc(64, 50, 16), {255, 255, 255, 255});
    return t;
}

Texture HubIcon(bool completed) {
    Texture t(160, 160);
    Fill(t, Disc(80, 80, 76), completed ? Color32{90, 190, 110, 255} : Color32{60, 140, 220, 255});
    Fill(t, Plane(80, 80, 52), {255, 255, 255, 255});
    return t;
}

// The ring around an earned badge.
Texture BadgeBorder() {
    Texture t(192, 192);
    Fill(t, Arc(96, 96, 89.5f, 11, 0, 360), {255, 255, 255, 255});
    return t;
}

// Rays behind an earned badge: twelve soft wedges from the centre.
Texture GodRays() {
    return PatternArt::BadgeRays(256, 12, kPi / 28, {255, 240, 180, 160});
}

Texture Blocker() {
    Texture t(160, 160);
    Fill(t, RoundRect(20, 60, 140, 100, 8), {240, 190, 40, 255});
    for (int i = 0; i < 4; ++i)
        Fill(t, Line(28.0f + i * 32, 98, 48.0f + i * 32, 62, 10), {40, 40, 40, 255});
    Fill(t, Union({Line(36, 100, 36, 150, 8), Line(124, 100, 124, 150, 8)}), {120, 120, 120, 255});
    return t;
}

std::string Path(const std::string& folder, const std::string& name) {
    return "Images/Travel/" + folder + "/" + name;
}

std::string Hex(Color32 c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%02X%02X%02X", c.r, c.g, c.b);
    return b;
}

// One definition per week index, in week order; ids 1000 + index for the
// travel kind and 2000 + index for the souvenir kind.
void WriteDefinitions(const fs::path& file, bool souvenir) {
    std::ofstream out(file);
    out << "{\n  \"definitions\": [\n";
    for (int w = 1; w <= kWeeks; ++w) {
        const std::string week = std::to_string(w);
        const std::string folder = souvenir ? "Souvenir" : "Badges";
        const std::string badge = souvenir ? "souvenir_" : "travel_";
        const Color32 c = TravelWeekColour(w);
        out << "    {\"id\": " << (souvenir ? 2000 : 1000) + w << ", \"weekIndex\": " << w
            << ", \"nameKey\": \""
            << (souvenir ? "TRAVEL_SOUVENIR_EVENT_NAME_" : "TRAVEL_EVENT_NAME_") << week
            << "\",\n     \"badge\": \"" << Path(folder, badge + week)
            << "\", \"grayscaleBadge\": \"" << Path(folder, badge + week + "_grey")
            << "\",\n     \"hubIcon\": \"Images/Travel/hub_icon\", \"hubIconCompleted\": "
               "\"Images/Travel/hub_icon_completed\", \"marker\": \"Images/Travel/marker\",\n"
            << "     \"mapBackgroundBaseColor\": \"" << Hex(c)
            << "\", \"mapBackgroundGradientColor\": \"#FFFFFF\", \"pathSegmentBaseColor\": \""
            << Hex(Grey(c)) << "\",\n     \"blockerSprite\": \"Images/Travel/blocker\", "
            << "\"props\": \"travel/TravelEventProps\", \"hasBadgeReward\": true";
        if (souvenir)
            out << ",\n     \"sticker\": \"" << SouvenirPicture("sticker", w) << "\", \"stamp\": \""
                << SouvenirPicture("stamp", w) << "\", \"keychain\": \""
                << SouvenirPicture("keychain", w) << "\"";
        out << "}" << (w < kWeeks ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
}

// The objective sets: set 0 of 60 objectives over deals 1..60 with goals
// 1..3 in turn. Solutions are written plain; the reader compresses none.
void WriteObjectives(const fs::path& file) {
    std::ofstream out(file);
    out << "{\n  \"sets\": [\n    {\"objectives\": [\n";
    for (int i = 0; i < 60; ++i)
        out << "      {\"dealNumber\": " << i + 1 << ", \"goalId\": " << 1 + i % 3
            << ", \"solution\": \"[]\", \"compressed\": false}" << (i < 59 ? "," : "") << "\n";
    out << "    ]}\n  ]\n}\n";
}

// The souvenir schedule: for each week index the deals that hide tokens and
// the card numbers (1..52) that carry them.
void WriteSouvenirSchedule(const fs::path& file) {
    std::ofstream out(file);
    out << "{\n  \"weeks\": [\n";
    for (int w = 1; w <= kWeeks; ++w) {
        out << "    {\"weekIndex\": " << w << ", \"tokenCards\": [";
        for (int k = 0; k < 5; ++k) out << (k ? ", " : "") << 1 + (w * 11 + k * 7) % 52;
        out << "]}" << (w < kWeeks ? "," : "") << "\n";
    }
    out << "  ]\n}\n";
}

void WriteConfiguration(const fs::path& file) {
    std::ofstream(file) << R"({
  "eventRefreshDayOfWeek": 2,
  "eventRefreshHour": 0,
  "eventDurationInDays": 3,
  "endingSoonPopupHoursLeft": 24,
  "defaultNumberOfNodes": 30,
  "dealsToBadgeStatus": [10, 20, 30],
  "defaultBlocker": {"blockerLevelsDistance": -1, "blockerExclusionMode": 0, "excludedBlockerLevels": []},
  "badgeScale": 0.3,
  "badgeNodeTimings": {"dimmerFadeInDuration": 0.15, "badgeFadeInDuration": 0.3,
    "badgeAppearDuration": 0.6, "holdDuration": 1.35, "moveToTabDuration": 0.6,
    "badgeFadeOutDuration": 0.3, "dimmerAlpha": 0.7, "appearTweenElasticity": 2.0,
    "minimumBadgeScale": 0.05},
  "tokenAnimation": {"flightDuration": 0.6, "flightArcHeight": 120.0, "scaleAtLanding": 0.4,
    "delayBetweenTokens": 0.12}
}
)";
}

// The travel map's badge widget and node kinds.
BadgeWidgetArt TravelBadgeWidget() {
    return {"TravelEventBadgeWidget", "Images/Travel/badge_godrays.png",
            "Images/Travel/badge_border.png"};
}

MapNodeKinds TravelMapKinds() {
    return {"TravelLevelNode", "TravelMarker", "TravelBlocker"};
}

// The souvenir map: its own normal nodes and the shop at the souvenir
// levels.
Json SouvenirMapDefinitions() {
    return MapDefinitions({"SouvenirLevelNode", "TravelMarker", "TravelBlocker"});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: travel-assets <images folder> <data folder>\n");
        return 2;
    }
    const fs::path images = argv[1], data = argv[2];
    fs::create_directories(images / "Badges");
    fs::create_directories(images / "Souvenir");
    fs::create_directories(data);
    bool ok = true;
    for (int w = 1; w <= kWeeks; ++w) {
        const std::string week = std::to_string(w);
        ok &= SavePicture(TravelBadge(w, false), images / "Badges" / ("travel_" + week + ".png"));
        ok &=
            SavePicture(TravelBadge(w, true), images / "Badges" / ("travel_" + week + "_grey.png"));
        ok &= SavePicture(SouvenirBadge(w, false),
                          images / "Souvenir" / ("souvenir_" + week + ".png"));
        ok &= SavePicture(SouvenirBadge(w, true),
                          images / "Souvenir" / ("souvenir_" + week + "_grey.png"));
    }
    ok &= SaveSouvenirArt(images / "Souvenir", kWeeks);
    ok &= SavePicture(Marker(), images / "marker.png");
    ok &= SavePicture(HubIcon(false), images / "hub_icon.png");
    ok &= SavePicture(HubIcon(true), images / "hub_icon_completed.png");
    ok &= SavePicture(Blocker(), images / "blocker.png");
    ok &= SavePicture(BadgeBorder(), images / "badge_border.png");
    ok &= SavePicture(GodRays(), images / "badge_godrays.png");
    ok &= TravelPropsArt::SaveTravelProps(images);
    TravelPropsArt::WriteTravelProps(data / "TravelEventProps.json");
    WriteJson(data / "TravelEventBadgeWidget.json", BadgeWidgetTemplate(TravelBadgeWidget()));
    WriteJson(data / "TravelEventSagaMapWorldSpace.json", MapDefinitions(TravelMapKinds()));
    WriteDefinitions(data / "TravelEventDefinitions.json", false);
    WriteDefinitions(data / "TravelSouvenirEventDefinitions.json", true);
    WriteObjectives(data / "TravelEventObjectives.json");
    WriteSouvenirSchedule(data / "TravelSouvenirSchedule.json");
    WriteConfiguration(data / "TravelEventsConfiguration.json");
    fs::create_directories(data / "souvenir");
    WriteSouvenirConfiguration(data / "souvenir" / "TravelSouvenirConfiguration.json");
    WriteJson(data / "souvenir" / "TravelSouvenirEventSagaMapWorldSpace.json",
              SouvenirMapDefinitions());
    return ok ? 0 : 1;
}
