#pragma once
// The UI world of the results screens behind a narrow face, for tests that
// also include the game controller (whose headers and the UI framework's
// cannot meet in one file).
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class World;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}
namespace Rummy::Results {
class RummyResultsScreenHost;
class RummyScoringStage;
}  // namespace Rummy::Results

namespace ResultsTest {

struct RenderFixture;

// What the shown round results say.
struct ShownRoundResults {
    bool shown = false;
    std::string header;
    std::vector<std::string> totals;
    std::vector<std::string> rounds;
};

// The victory banner as shown.
struct ShownBanner {
    bool shown = false;
    std::string header;
    bool golden = false;
};

// The scoring view as shown.
struct ShownScoringView {
    bool shown = false;
    bool winnerShown = false;
    std::string winnerScore;
    std::vector<std::string> points;  // of the places shown
};

class ScreensWorld {
public:
    ScreensWorld(int width, int height);
    ~ScreensWorld();

    KVT::UI::KVTUIManagerBaseCore& ui();
    Engine::World& world();
    void Step(float dt);
    void RenderAndSave(const std::string& name);

    ShownRoundResults RoundResults(const Rummy::Results::RummyResultsScreenHost& host) const;
    ShownBanner Banner(const Rummy::Results::RummyResultsScreenHost& host) const;
    // The scoring presentation on the scoring view of this world.
    std::unique_ptr<Rummy::Results::RummyScoringStage> MakeScoringStage();
    ShownScoringView ScoringView(const Rummy::Results::RummyScoringStage& stage) const;
    bool GameResultsShown(const Rummy::Results::RummyResultsScreenHost& host) const;
    void PressRoundResultsNext(const Rummy::Results::RummyResultsScreenHost& host);
    void PressGameResultsNext(const Rummy::Results::RummyResultsScreenHost& host);

private:
    std::unique_ptr<RenderFixture> fx_;
};

}  // namespace ResultsTest
