// Nothing on the table covers what the person must see, at landscape and
// portrait phone and tablet sizes with two, three and four seats, when the
// round is dealt and later in the round: no hand or seat covers the stock,
// its counter, the discard pile or the header's buttons, the header cuts
// no hand, no seat covers a hand (its own among them) or another seat, and
// with the scores shown none covers a hand or another seat or leaves the
// screen; the person's seat and the sort button stand over no hand, no
// other seat and nowhere a meld lands; the go-out button over no hand,
// seat, pile or the meld area; a card button, wherever it stands over the
// person's hand, over no meld, no opponent, not over the person's own seat
// or cards, the sort or go-out button or the hint banner; the hint banner
// stands where no meld lands and over no hand, seat (with its score) or
// pile; a speech bubble (and the reply tutorial's) stands by its seat and
// over no pile, seat, hand or header button, and the reply tutorial's over
// no card button. Tablets are checked at 4:3, 16:10 and 16:9, and desktop
// windows at the dots per inch of common monitors.
// The rectangles are the ones the app reports for the frame it draws.
// RUMMY_SHOTS names a folder that keeps the pictures for a look.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/TableCoverRects.h"

namespace fs = std::filesystem;
using Engine::Rect;
using PlayAppTest::PlayAppProcess;

namespace {

using Rects = PlayAppTest::TableRects;

std::vector<std::string> Starting(const Rects& rects, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& [name, r] : rects)
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    return names;
}

std::string Describe(const std::string& name, const Rect& r) {
    return name + " (" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
           std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

// Every pair of a name of `a` and a name of `b` keeps apart.
void ExpectApart(const Rects& rects, const std::vector<std::string>& a,
                 const std::vector<std::string>& b) {
    for (const auto& x : a)
        for (const auto& y : b) {
            if (x == y || !rects.count(x) || !rects.count(y)) continue;
            EXPECT_FALSE(rects.at(x).Overlaps(rects.at(y)))
                << Describe(x, rects.at(x)) << " meets " << Describe(y, rects.at(y));
        }
}

float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, a.XMin() - b.XMax(), b.XMin() - a.XMax()});
    const float dy = std::max({0.0f, a.YMin() - b.YMax(), b.YMin() - a.YMax()});
    return std::max(dx, dy);
}

// The seat index at a screen position (0 bottom, 1 left, 2 top, 3 right),
// -1 where nobody sits.
int SeatAt(int position, int players) {
    if (players == 2) return position == 0 ? 0 : position == 2 ? 1 : -1;
    if (players == 3) return position == 3 ? 2 : position == 2 ? -1 : position;
    return position;
}

// The seats as they stand once the scores show (from the second round): a
// seat shown with its avatar alone keeps its middle and doubles, the bottom
// and top seats in width, the side seats in height. Added as "scored<n>".
void AddScoredSeats(Rects& rects, int players) {
    for (int position = 0; position < 4; ++position) {
        const int seat = SeatAt(position, players);
        const auto it = seat < 0 ? rects.end() : rects.find("seat" + std::to_string(seat));
        if (it == rects.end()) continue;
        Rect r = it->second;
        if (std::abs(r.width - r.height) > 2.0f) continue;  // the score shows already
        if (position == 0 || position == 2) {
            r.x -= r.width / 2;
            r.width *= 2;
        } else {
            r.y -= r.height / 2;
            r.height *= 2;
        }
        rects["scored" + std::to_string(seat)] = r;
    }
}

struct TableRun {
    int players;
    std::string size;
    std::string dpi;  // empty: the screen reports none (measured at 240)
    bool tablet;      // laid out with the tablet layouts
};

class TableCover : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("rummy-cover-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (const char* keep = std::getenv("RUMMY_SHOTS"))
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().extension() == ".png")
                    fs::copy_file(e.path(), fs::path(keep) / e.path().filename(),
                                  fs::copy_options::overwrite_existing);
        if (!HasFailure()) fs::remove_all(folder);
    }
    // Plays each run side by side and checks its tables.
    void CheckTables(const std::vector<TableRun>& runs);
    fs::path folder;
};

// Every size with two, three and four seats.
std::vector<TableRun> AllSeats(const std::vector<TableRun>& sizes) {
    std::vector<TableRun> runs;
    for (int players : {2, 3, 4})
        for (TableRun run : sizes) {
            run.players = players;
            runs.push_back(run);
        }
    return runs;
}

TEST_F(TableCover, NothingCoversTheMeldsPilesSeatsOrHeaderAndBubblesStandByTheirSeats) {
    // Phones at 16:9 and tablets at 4:3 (measured at 240 dots per inch).
    CheckTables(AllSeats({{0, "1280x720", "", false},
                          {0, "720x1280", "", false},
                          {0, "1024x768", "", true},
                          {0, "768x1024", "", true}}));
}

TEST_F(TableCover, NothingCoversTheTableOnTabletsAt16By10And16By9AndInDesktopWindows) {
    // Tablets at 16:10 and 16:9 in both orientations; a desktop window of
    // 1280x720 on a 96 or 160 dots-per-inch monitor measures 15.3 or 9.2
    // inches across, a tablet's size.
    CheckTables(AllSeats({{0, "2560x1600", "", true},
                          {0, "1600x2560", "", true},
                          {0, "1920x1080", "", true},
                          {0, "1080x1920", "", true},
                          {0, "1280x720", "96", true},
                          {0, "1280x720", "160", true},
                          {0, "720x1280", "96", true}}));
}

void TableCover::CheckTables(const std::vector<TableRun>& runs) {
    std::vector<std::unique_ptr<PlayAppProcess>> apps;
    for (const TableRun& run : runs) {
        const std::string name =
            std::to_string(run.players) + "-" + run.size + (run.dpi.empty() ? "" : "@" + run.dpi);
        auto shot = [&](const char* event) {
            return std::string(event) + ":" + (folder / (name + "-" + event + ".png")).string();
        };
        std::vector<std::string> args{
            "--headless", "--size", run.size, "--data-dir", (folder / (name + "-data")).string(),
            "--players", std::to_string(run.players), "--auto-person", "--seed", "7", "--bot-delay",
            "0", "--frames", "9000", "--shot-at", shot("dealt"), "--shot-at", shot("late"),
            // The opponents banter (the A/B test's bucket that shows it).
            "--launch-url", "rummy://launch?abtest=ab_FriendlyBanter&abbucket=banter_on"};
        if (!run.dpi.empty()) args.insert(args.end(), {"--dpi", run.dpi});
        apps.push_back(
            std::make_unique<PlayAppProcess>(args, (folder / (name + "-stderr.txt")).string()));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const TableRun& run = runs[i];
        apps[i]->ReadUntil({}, std::chrono::seconds(240));
        EXPECT_EQ(apps[i]->Wait(), 0);
        const auto events = PlayAppTest::TableRectsByEvent(apps[i]->lines());
        const std::string where = std::to_string(run.players) + " seats at " + run.size +
                                  (run.dpi.empty() ? "" : " at " + run.dpi + " dpi");
        // The layout line of the dealt table says which layouts it took.
        bool tablet = false;
        for (const auto& l : apps[i]->lines())
            if (l.rfind("rummy: layout dealt ", 0) == 0)
                tablet = l.find(" tablet 1") != std::string::npos;
        EXPECT_EQ(tablet, run.tablet) << where;
        for (const char* event : {"dealt", "late"}) {
            SCOPED_TRACE(where + ", " + event);
            const float screenWidth = std::stof(run.size.substr(0, run.size.find('x')));
            ASSERT_TRUE(events.count(event)) << "no " << event << " table";
            const Rects& r = events.at(event);
            for (const char* part : {"stock", "count", "discard", "sort", "seat0"})
                EXPECT_TRUE(r.count(part)) << "no " << part;
            auto hands = Starting(r, "hand"), seats = Starting(r, "seat");
            EXPECT_EQ(hands.size(), std::size_t(run.players));
            EXPECT_EQ(seats.size(), std::size_t(run.players));
            const auto headerButtons = Starting(r, "headerbutton");
            EXPECT_FALSE(headerButtons.empty());
            std::vector<std::string> covering = hands;
            covering.insert(covering.end(), seats.begin(), seats.end());
            std::vector<std::string> mustShow = {"stock", "count", "discard"};
            mustShow.insert(mustShow.end(), headerButtons.begin(), headerButtons.end());
            ExpectApart(r, covering, mustShow);
            // Melds land where no hand or seat stands.
            const auto melds = Starting(r, "meld");
            EXPECT_TRUE(r.count("meldarea"));
            ExpectApart(r, covering, melds);
            // The header's band (down to its buttons' lowest edge) cuts no hand.
            float headerBottom = 1e9f;
            for (const auto& b : headerButtons)
                headerBottom = std::min(headerBottom, r.at(b).YMin());
            for (const auto& h : hands)
                EXPECT_LE(r.at(h).YMax(), headerBottom)
                    << Describe(h, r.at(h)) << " under the header";
            // With the scores shown (from the second round) too; the
            // person's seat then also keeps off the hands, the melds and the
            // sort and go-out buttons.
            Rects scored = r;
            AddScoredSeats(scored, run.players);
            const auto scoredSeats = Starting(scored, "scored");
            ExpectApart(scored, scoredSeats, mustShow);
            for (const auto& seat : scoredSeats)
                EXPECT_LE(scored.at(seat).YMax(), headerBottom)
                    << Describe(seat, scored.at(seat)) << " under the header";
            // Every seat keeps off every hand, its own among them, and off
            // the other seats.
            ExpectApart(r, seats, hands);
            ExpectApart(r, seats, seats);
            // With their scores shown too, off each other and whole on the
            // screen.
            ExpectApart(scored, scoredSeats, hands);
            ExpectApart(scored, scoredSeats, scoredSeats);
            for (const auto& seat : scoredSeats)
                EXPECT_TRUE(scored.at(seat).XMin() >= 0 && scored.at(seat).XMax() <= screenWidth)
                    << Describe(seat, scored.at(seat)) << " off the screen";
            ExpectApart(scored, {"scored0"}, Starting(r, "meld"));
            ExpectApart(scored, {"scored0"}, {"sort"});
            ExpectApart(scored, {"scored0"}, Starting(r, "goout"));
            ExpectApart(scored, {"scored0"}, Starting(r, "actionplace"));
            // The person's seat and the sort button over no hand, no other
            // seat and nowhere a meld lands.
            const std::vector<std::string> controls = {"seat0", "sort"};
            ExpectApart(r, controls, hands);
            ExpectApart(r, controls, melds);
            ExpectApart(r, controls, seats);
            // The go-out button (shown or where it shows) over no hand, no
            // seat (with its score too), no pile and nowhere melds land.
            const auto goOut = Starting(r, "goout");
            EXPECT_EQ(goOut.size(), std::size_t(1)) << "no go-out button";
            ExpectApart(r, goOut, hands);
            ExpectApart(r, goOut, seats);
            ExpectApart(scored, goOut, scoredSeats);
            ExpectApart(r, goOut, {"sort", "stock", "count", "discard", "meldarea"});
            ExpectApart(r, goOut, melds);
            std::vector<std::string> opponents;
            for (const auto& n : covering)
                if (n != "hand0" && n != "seat0") opponents.push_back(n);
            // Every place a card button takes (over each card raised alone,
            // over any three neighbours as a meld) keeps off the person's
            // own seat and hand, the sort and go-out buttons and the hint
            // banner too.
            const auto actions = Starting(r, "action");
            EXPECT_GE(Starting(r, "actionplace").size(), std::size_t(10)) << "no button places";
            ExpectApart(r, actions, melds);
            ExpectApart(r, actions, opponents);
            ExpectApart(r, actions, controls);
            ExpectApart(r, actions, goOut);
            ExpectApart(r, actions, {"hand0"});
            ExpectApart(r, actions, Starting(r, "banner"));
            // The hint banner (shown or where it shows) off the melds, the
            // hands, the seats and the piles.
            const auto banners = Starting(r, "banner");
            EXPECT_FALSE(banners.empty());
            std::vector<std::string> underBanner = melds;
            for (const auto& n : covering) underBanner.push_back(n);
            for (const char* n : {"stock", "count", "discard", "sort"}) underBanner.push_back(n);
            ExpectApart(r, banners, underBanner);
            ExpectApart(scored, banners, scoredSeats);
            // Speech bubbles by their seats, off the piles and the person's seat.
            auto bubbles = Starting(r, "bubble");
            if (r.count("reply")) bubbles.push_back("reply");
            ExpectApart(r, bubbles, {"stock", "count", "discard"});
            ExpectApart(r, bubbles, seats);
            // ... and off every hand and the header's buttons.
            ExpectApart(r, bubbles, hands);
            ExpectApart(r, bubbles, headerButtons);
            // The person's reply invitation keeps off every place a card
            // button takes, and off the person's seat with its score.
            if (r.count("reply")) {
                ExpectApart(r, {"reply"}, Starting(r, "action"));
                ExpectApart(scored, {"reply"}, scoredSeats);
            }
            for (const auto& b : bubbles) {
                const int seat = b == "reply" ? 0 : SeatAt(std::stoi(b.substr(6)), run.players);
                if (seat < 0) continue;
                const std::string s = "seat" + std::to_string(seat);
                ASSERT_TRUE(r.count(s)) << b << " of a seat not shown";
                EXPECT_LE(Gap(r.at(b), r.at(s)), r.at(s).width)
                    << Describe(b, r.at(b)) << " far from " << Describe(s, r.at(s));
            }
        }
    }
}

}  // namespace
