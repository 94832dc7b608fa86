/*
 * Keeps one process-wide table of apps, filled from a JSON file the first time an accessor needs
 * it, and reports which of those apps are installed. Naming a source file empties the table, and
 * the next accessor call loads it again. The accessors return references into that shared table.
 * The installed-game check walks the same table and sends one analytics event with its findings.
 */
#include "services/crosspromo/KVTCrossPromoGameList.h"

#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::CrossPromotion {

namespace {

// The defaults here are what the accessors give when the file cannot be used, including the switch
// key.
struct Table {
    std::filesystem::path source;
    bool loaded = false;
    std::vector<KVTCrossPromoGameList::KVTCrossPromoGameData> games;
    KVTCrossPromoAlternativeTitle numberPuzzle;
    std::string switchKey = "CpxAlternativeTitles";
};

// A function-local static is built on first call, so the table is ready even for callers that run
// during static initialization.
Table& TheTable() {
    static Table table;
    return table;
}

std::string Text(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string AsciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// On Android only the package name counts; the iOS identifiers are not looked at.
bool KVTCrossPromoGameList::KVTCrossPromoGameData::MatchesIdentifier(const std::string& id,
                                                                     bool android) const {
    if (android) return id == androidPackageName;
    // A row with a paid edition matches either edition's bundle id.
    return id == iOSBundleIdentifier ||
           (!iOSPaidBundleIdentifier.empty() && id == iOSPaidBundleIdentifier);
}

void KVTCrossPromoGameList::SetSourceFile(std::filesystem::path file) {
    Table& t = TheTable();
    // Replacing the whole table also clears the loaded flag. Iterators and references to rows
    // taken from allGames() earlier are no longer valid after this.
    t = Table{};
    t.source = std::move(file);
}

void KVTCrossPromoGameList::Initialize() {
    Table& t = TheTable();
    if (t.loaded) return;
    // Set before reading, so a missing or broken file is tried and logged once, not at every
    // access, until SetSourceFile is called again.
    t.loaded = true;
    std::ifstream in(t.source);
    // With exceptions turned off, bad JSON comes back as a discarded value, which is not an object
    // and so takes the same error path as a missing file.
    const auto json = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!json.is_object() || !json.contains("games") || !json["games"].is_array()) {
        Common::KVTLogger::LogError("KVTCrossPromoGameList: no table of the maker's apps at " +
                                    t.source.string());
        return;
    }
    for (const auto& row : json["games"]) {
        if (!row.is_object()) continue;
        KVTCrossPromoGameData g{Text(row, "appName"), Text(row, "androidPackageName"),
                                Text(row, "iOSBundleIdentifier"), Text(row, "iOSAppUrl"),
                                Text(row, "iOSPaidBundleIdentifier")};
        // The installed check needs both the name and the package, so a row lacking either is
        // dropped; the iOS fields may be empty.
        if (g.appName.empty() || g.androidPackageName.empty()) continue;
        t.games.push_back(std::move(g));
    }
    if (auto it = json.find("numberPuzzle"); it != json.end() && it->is_object()) {
        t.numberPuzzle = {Text(*it, "androidPackageName"), Text(*it, "iOSAppUrl"),
                          Text(*it, "usualName"), Text(*it, "alternativeTitle")};
        // An absent or empty key leaves the default switch key in place.
        if (auto key = Text(*it, "switchKey"); !key.empty()) t.switchKey = key;
    }
}

const std::vector<KVTCrossPromoGameList::KVTCrossPromoGameData>& KVTCrossPromoGameList::allGames() {
    Initialize();
    return TheTable().games;
}

const KVTCrossPromoAlternativeTitle& KVTCrossPromoGameList::numberPuzzleTitle() {
    Initialize();
    return TheTable().numberPuzzle;
}

const std::string& KVTCrossPromoGameList::alternativeTitleSwitchKey() {
    Initialize();
    return TheTable().switchKey;
}

void KVTCrossPromoGameList::SendInstalledGameCheckEvent(const std::string& ownPackageId) {
    Platform::AnalyticsParameters params;
    // The running app is skipped, so it never reports itself. Names are lowered in A to Z only and
    // keep their blanks: "Block Fun" gives "parameter_block fun".
    for (const auto& game : allGames())
        if (game.androidPackageName != ownPackageId &&
            Common::KVTUtil::ApplicationInstalled(game.androidPackageName))
            params["parameter_" + AsciiLower(game.appName)] = "Yes";
    // Reached with no entries when no other app was found, so the event always carries at least
    // one parameter.
    if (params.empty()) params["parameter_nogames"] = "Yes";
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "InstalledGameCheck",
                            &params);
}

}  // namespace KVT::CrossPromotion
