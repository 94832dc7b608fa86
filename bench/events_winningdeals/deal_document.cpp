// Parsing a 64 KB deal document of the winning-deals service in each of its
// two forms, the size being made of leaderboard entries (about 750 of them).
// Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "events/winningdeals/KVTWinDealParser.h"

namespace {

// Builds one document in each form, a property list and a deal element, and times the same parser
// on both. Each builder writes the deal's fields first and then adds leaderboard entries until a
// size limit is reached, so the size is close to the target rather than exact. The documents are
// complete before timing starts.
constexpr std::size_t kDocumentBytes = 64 * 1024;

std::string Deck() {
    std::string deck;
    // Two characters per card, 104 in all: card 0 is A1, card 12 is M1, card 13 is A2 and card 51
    // is M4. The braces make a string of these two characters; parentheses would read them as a
    // count and a fill character.
    for (int i = 0; i < 52; ++i) deck += std::string{char('A' + i % 13), char('1' + i / 13)};
    return deck;
}

std::string PropertyList() {
    std::string doc = "<plist><dict><key>id</key><integer>12345</integer><key>deck</key><string>" +
                      Deck() +
                      "</string><key>layout</key><integer>2</integer><key>solution</key>"
                      "<string>0123456789abcdef</string>";
    for (const char* board : {"scores", "bestmoves", "firstplayscores"}) {
        doc += std::string("<key>") + board + "</key><array>";
        // The limit is on the whole document: 21,846 bytes for the scores and 43,691 for the best
        // moves. Values go by position here, moves before time, while the deal element names them
        // and puts time first.
        for (int i = 0; doc.size() < kDocumentBytes * (board[0] == 's' ? 1 : 2) / 3 + 1; ++i)
            doc += "<array><string>Player" + std::to_string(i) + "</string><integer>" +
                   std::to_string(9000 - i) + "</integer><integer>" + std::to_string(40 + i % 9) +
                   "</integer><integer>" + std::to_string(125 + i) + "</integer></array>";
        doc += "</array>";
        if (board[0] == 'f')
            while (doc.size() < kDocumentBytes - 40)
                doc +=
                    "<array><string>P</string><integer>1</integer><integer>1</integer>"
                    "<integer>1</integer></array>";
    }
    return doc + "</dict></plist>";
}

std::string DealElement() {
    std::string doc = "<deal><id>12345</id><deck>" + Deck() +
                      "</deck><layout>2</layout><solution>0123456789abcdef</solution>";
    int i = 0, part = 0;
    const std::size_t head = doc.size();
    for (const char* board : {"scores", "bestmoves", "firstplayscores"}) {
        doc += std::string("<") + board + ">";
        // With a head of 192 bytes the limits are 21,953, 43,714 and 65,476. Multiplying before
        // dividing loses less to rounding.
        const std::size_t until = head + (kDocumentBytes - head - 60) * ++part / 3;
        while (doc.size() < until) {
            doc += "<i><alias>Player" + std::to_string(i) + "</alias><score>" +
                   std::to_string(9000 - i) + "</score><time>" + std::to_string(125 + i) +
                   "</time><moves>" + std::to_string(40 + i % 9) + "</moves></i>";
            // Not reset between boards, so player names and scores run on from one to the next.
            ++i;
        }
        doc += std::string("</") + board + ">";
    }
    return doc + "</deal>";
}

void Parse(benchmark::State& state, const std::string& doc) {
    KVT::WinningDeals::KVTWinDealParser parser;
    for (auto _ : state) {
        auto result = parser.ParseXml(doc);
        // Keeps a quick refusal from passing for a quick parse.
        if (!result) state.SkipWithError("the document was refused");
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes"] = static_cast<double>(doc.size());
}

void BM_ParsePropertyList64KB(benchmark::State& state) {
    Parse(state, PropertyList());
}
void BM_ParseDealElement64KB(benchmark::State& state) {
    Parse(state, DealElement());
}

BENCHMARK(BM_ParsePropertyList64KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseDealElement64KB)->Unit(benchmark::kMicrosecond);

}  // namespace
