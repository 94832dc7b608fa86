// The support e-mail as Support's long press builds it: the game's whole
// catalogue (every source set, the leagues present, the remote configuration
// holding a few hundred parameters, so the body is about 70 KB), its e-mail
// text, and the mailto link with subject and body percent-encoded.
// Goal: under 2 ms for building and encoding the body.
#include <benchmark/benchmark.h>

#include <string>

#include "services/support/KVTEmailCustomerServiceProvider.h"
#include "services/support/rummy/RummyServiceDataCenter.h"

namespace {

using KVT::Common::KVTEmailCustomerServiceProvider;
using KVT::Common::KVTServiceDataCenter;
using KVT::System::DateTime;
using Rummy::Support::RummyServiceDataCenter;

// About 68 KB of remote parameters, as "name: value" lines with some text
// that needs encoding (spaces, quotes, braces, non-ASCII).
std::string RemoteParameters() {
    std::string text;
    // The size is tested before each line, so the text ends with the first whole line that reaches
    // 69632 bytes, after about 730 lines. The two non-ASCII characters take two UTF-8 bytes each,
    // and percent-encoding turns each of those bytes into three characters.
    for (int i = 0; text.size() < 68 * 1024; ++i)
        text += "rc_parameter_" + std::to_string(i) +
                ": {\"enabled\": true, \"title\": \"Coup de c\xC5\x93ur n\xC2\xB0" +
                std::to_string(i) + "\", \"weights\": [0.25, 0.5, 1]}\n";
    return text;
}

// Gives fixed answers, so the body is the same on each pass. The result refers to remote without
// owning it, so that string must outlive the returned sources and whatever holds them.
KVTServiceDataCenter::Sources AllSources(const std::string& remote) {
    KVTServiceDataCenter::Sources s;
    // A fixed clock keeps text that depends on the current date the same from run to run.
    s.now = [] { return DateTime(2026, 12, 30, 12, 0, 0); };
    s.engineVersion = [] { return std::string("1.4.2"); };
    s.freshInstallDateTime = [] { return DateTime(2025, 3, 3, 12, 0, 0); };
    s.numGamesEverStarted = [] { return 1234; };
    // One lambda answers several sources: the assignments run from right to left, and each source
    // takes a copy of the function on its right. This needs sources with matching signatures, so a
    // source of another type has to get its own line.
    s.isAudioEnabled = s.isReducedAudioEnabled = s.isReducedAnimationsEnabled = [] { return true; };
    s.isDarkModeAvailable = s.isDarkModeEnabled = [] { return true; };
    s.isGoalsEnabled = s.goalAnimationsEnabled = s.goalNotificationsEnabled = [] { return false; };
    s.lastWinningAnimation = [] { return std::string("Fireworks"); };
    s.currentDeal = s.previousDeal = [] {
        return std::string("seed 184467 players 4 target 500 stock 3C 9D QS JH 2S ...");
    };
    s.lastGameScore = [] { return std::string("You 512, Rosa 340, Ben 128, Ada 77"); };
    s.cardFaceId = s.cardBackId = s.backgroundId = s.cardSpotId = [] { return 7; };
    s.lastAdNetworks = [] { return std::string("house, desktop"); };
    s.manufacturer = [] { return std::string("Desktop"); };
    s.appIdentifier = [] { return std::string("com.quorvant.Rummy"); };
    s.environment = [] { return std::string("Production"); };
    s.isMigratedNativeUser = [] { return true; };
    s.migratedVersion = [] { return std::string("3.2.1"); };
    s.migratedDate = [] { return DateTime(2024, 1, 2, 3, 4, 5); };
    s.fullscreenSettingDescription = [] { return std::string("On"); };
    s.hasRemoteConfig = [] { return true; };
    // The text is captured by reference, but the lambda returns by value, so each call copies the
    // 68 KB.
    s.remoteConfigInfo = [&remote] { return remote; };
    return s;
}

// The function has the same name as the nested type it returns, so the type is written with its
// class. As in AllSources, related settings share one answer.
RummyServiceDataCenter::RummySources RummySources() {
    RummyServiceDataCenter::RummySources r;
    r.currVersionInstallDateTime = [] { return DateTime(2026, 11, 1, 9, 0, 0); };
    r.supportedOrientation = [] { return std::string("Automatic"); };
    r.automaticSorting = [] { return std::string("MeldsAndJokers"); };
    r.isRightHandMode = r.sortBySuit = r.emotesEnabled = r.hardMode = r.meldRestriction =
        r.deckFlipping = r.relaxedMode = [] { return true; };
    r.avatarId = r.winningScore = r.decks = r.startingCards = r.jokers =
        r.players = [] { return 4; };
    r.leaguesExists = [] { return true; };
    r.humanPlayerLeagueTier = r.leaguesPoints = [] { return 12; };
    r.leagueTierTitle = r.botDifficultyLevel =
        r.botDifficultyLevelName = [] { return std::string("Gold"); };
    return r;
}

void BM_SupportEmailBodyWithTheWholeCatalogue(benchmark::State& state) {
    // Declared before center, so it is destroyed after it; the remote source inside center still
    // refers to this string.
    const std::string remote = RemoteParameters();
    RummyServiceDataCenter center(AllSources(remote), RummySources());
    // Kept outside the loop so the counters can read them afterwards. They hold the sizes of the
    // last pass, which match the others because the sources are fixed.
    std::size_t bodyBytes = 0, linkBytes = 0;
    for (auto _ : state) {
        // The body is gathered again on each pass, so the time covers calling the sources as well
        // as encoding.
        const std::string body = center.RetrieveEmailData();
        const std::string link = KVTEmailCustomerServiceProvider::BuildMailtoLink(
            "support@example.com", center.GetProductName(), body);
        bodyBytes = body.size();
        linkBytes = link.size();
        // Apart from its size nothing reads the link, so this keeps the compiler from dropping the
        // work that fills it.
        benchmark::DoNotOptimize(link.data());
    }
    state.counters["body_KB"] = static_cast<double>(bodyBytes) / 1024.0;
    state.counters["link_KB"] = static_cast<double>(linkBytes) / 1024.0;
}
BENCHMARK(BM_SupportEmailBodyWithTheWholeCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
