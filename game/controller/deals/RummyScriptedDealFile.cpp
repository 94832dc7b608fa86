/*
 * Reads a scripted deal from JSON text or from a file holding it. The file loader only fetches the
 * text and puts the path in front of a parse error; ParseScriptedDeal does the checking and fills
 * a fresh deal through ReadInt and ReadText. Failures travel as false or an empty optional, with
 * the reason in the caller's error text if one was given.
 */
#include "game/controller/deals/RummyScriptedDealFile.h"
#include "platform/prefs/KVTFileIO.h"

#include <nlohmann/json.hpp>

namespace Rummy::Controller {

namespace {

// Returns false so that a reader can report and leave in one statement; a null error drops the
// reason.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// An absent member is no failure and leaves out untouched, so the deal keeps its default, such as
// -1 for numberOfPlayers, which means no override.
bool ReadInt(const nlohmann::json& doc, const char* name, std::int32_t& out, std::string* error) {
    const auto it = doc.find(name);
    if (it == doc.end()) return true;
    if (!it->is_number_integer()) return Fail(error, std::string(name) + " is not an integer");
    out = it->get<std::int32_t>();
    return true;
}

bool ReadText(const nlohmann::json& doc, const char* name, std::string& out, std::string* error) {
    const auto it = doc.find(name);
    if (it == doc.end()) return true;
    if (!it->is_string()) return Fail(error, std::string(name) + " is not a text");
    out = it->get<std::string>();
    return true;
}

}  // namespace

std::optional<RummyDealScriptableObject> ParseScriptedDeal(const std::string& text,
                                                           std::string* error) {
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(error, "not a document of members");
        return std::nullopt;
    }
    RummyDealScriptableObject deal;
    // The chain stops at the first member that fails, so the error names that one. The half-filled
    // deal is then dropped.
    const bool ok = ReadInt(doc, "numberOfPlayers", deal.numberOfPlayers, error) &&
                    ReadInt(doc, "dealerIndex", deal.dealerIndex, error) &&
                    ReadText(doc, "playerHand", deal.playerHand, error) &&
                    ReadText(doc, "rivalOneBotHand", deal.rivalOneBotHand, error) &&
                    ReadText(doc, "rivalTwoBotHand", deal.rivalTwoBotHand, error) &&
                    ReadText(doc, "rivalThreeBotHand", deal.rivalThreeBotHand, error) &&
                    ReadText(doc, "upCard", deal.upCard, error) &&
                    ReadText(doc, "drawQueue", deal.drawQueue, error);
    if (!ok) return std::nullopt;
    return deal;
}

std::optional<RummyDealScriptableObject> LoadScriptedDealFile(const std::string& path,
                                                              std::string* error) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        Fail(error, "cannot read " + path);
        return std::nullopt;
    }
    auto deal = ParseScriptedDeal(text, error);
    if (!deal && error) *error = path + ": " + *error;
    return deal;
}

}  // namespace Rummy::Controller
