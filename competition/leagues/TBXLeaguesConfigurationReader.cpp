/*
 * Builds a leagues configuration from JSON text and hands it over only when no error was found.
 * Malformed members are mostly replaced by defaults or skipped, while unknown bot parameter names
 * and the rules in Validate produce errors. Parse reads the tiers and pools through one
 * PoolReader, which gathers its errors in a string shared by all pools. That string is then joined
 * with Validate's findings, so a single run reports every problem it met.
 */
#include "competition/leagues/TBXLeaguesConfigurationReader.h"

#include <nlohmann/json.hpp>
#include <set>

#include "competition/leagues/champions/TBXChampionsTierDefinition.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"

namespace TBX::Leagues {

namespace {

using Json = nlohmann::json;

// Members of the wrong type keep their defaults.
template <typename T>
T Value(const Json& object, const char* name, T fallback) {
    // A missing member and one of the wrong type look the same to the caller: both give the
    // fallback.
    const auto it = object.find(name);
    if (it == object.end()) return fallback;
    if constexpr (std::is_same_v<T, bool>) {
        return it->is_boolean() ? it->get<bool>() : fallback;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return it->is_string() ? it->get<std::string>() : fallback;
    } else if constexpr (std::is_floating_point_v<T>) {
        return it->is_number() ? it->get<T>() : fallback;
    } else {
        // Integers must be written as such: 4 is read, while 4.0 or "4" gives the fallback. The
        // floating point branch above takes both 4 and 4.0.
        return it->is_number_integer() ? it->get<T>() : fallback;
    }
}

const Json& Array(const Json& object, const char* name) {
    // Static because a reference is returned; callers can loop over the result without checking
    // whether the member exists.
    static const Json empty = Json::array();
    const auto it = object.find(name);
    return it != object.end() && it->is_array() ? *it : empty;
}

std::vector<std::int32_t> IntArray(const Json& array) {
    std::vector<std::int32_t> values;
    for (const auto& v : array) {
        // Entries of another type are dropped and the rest close up: [5, "x", -2] becomes {5, -2}.
        // In the main placement table such a gap shows up as a wrong length in Validate.
        if (v.is_number_integer()) values.push_back(v.get<std::int32_t>());
    }
    return values;
}

std::vector<std::string> StringArray(const Json& array) {
    std::vector<std::string> values;
    for (const auto& v : array) {
        if (v.is_string()) values.push_back(v.get<std::string>());
    }
    return values;
}

// A missing id becomes 0, so two configured rivals without ids collide and Validate reports them.
std::shared_ptr<TBXLeaguesParticipantDefinition> ReadParticipant(const Json& entry) {
    auto definition = std::make_shared<TBXLeaguesParticipantDefinition>(
        Value<std::int32_t>(entry, "uniqueId", 0), Value<std::string>(entry, "name", ""));
    definition->uniqueFileId = Value<std::int32_t>(entry, "uniqueFileId", 0);
    definition->assetBundleName = Value<std::string>(entry, "assetBundleName", "");
    return definition;
}

// Holds references only, so the resolver and the error string must outlive it; in Parse both do.
struct PoolReader {
    const TBXLeaguesConfigurationReader::ParametersResolver& resolve;
    std::string& error;

    // Can be const and still append to `error`, since that member is a reference to a string owned
    // by the caller.
    TBXBotParametersPool Read(const Json& array) const {
        TBXBotParametersPool pool;
        for (const auto& entry : array) {
            if (!entry.is_object()) continue;
            const std::string name = Value<std::string>(entry, "parameters", "");
            // With no resolver given, every named set counts as unknown and the parse fails.
            auto set = resolve ? resolve(name) : nullptr;
            if (!set) {
                error += "unknown bot parameters \"" + name + "\"; ";
                // Goes on after an unknown name so that the others in the pool are reported too.
                continue;
            }
            // The weights are written into the object the resolver returned, not into a copy.
            set->_weight = Value<std::int32_t>(entry, "weight", 0);
            for (const auto& pair : Array(entry, "seatWeights")) {
                // Only two-element integer arrays such as [2, 10] are taken; other shapes are
                // ignored without an error.
                if (pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() &&
                    pair[1].is_number_integer())
                    set->seatWeights.Add(
                        {pair[0].get<std::int32_t>(), pair[1].get<std::int32_t>()});
            }
            pool.push_back(std::move(set));
        }
        return pool;
    }
};

// Shared by base and champions tiers. Problems in the bot pool go to the error string behind
// `pools`, so a tier is returned in any case.
std::shared_ptr<TBXLeaguesTierDefinition> ReadTier(const Json& entry, const PoolReader& pools) {
    auto tier = std::make_shared<TBXLeaguesTierDefinition>();
    tier->tierTitle = Value<std::string>(entry, "tierTitle", "");
    tier->gemTierName = Value<std::string>(entry, "gemTierName", "");
    tier->gemTier = Value<std::string>(entry, "gemTier", "");
    tier->_pointsToCompleteTier = Value<std::int32_t>(entry, "pointsToCompleteTier", 0);
    tier->_botDailyProgressionGamesModifier =
        Value<float>(entry, "botDailyProgressionGamesModifier", 0.0f);
    tier->_botDailyProgressionGamesMax =
        Value<std::int32_t>(entry, "botDailyProgressionGamesMax", 0);
    tier->botsParameters = pools.Read(Array(entry, "botsParameters"));
    tier->baseSprite = Value<std::string>(entry, "baseSprite", "");
    tier->prizeSprite = Value<std::string>(entry, "prizeSprite", "");
    tier->decorationSprite = Value<std::string>(entry, "decorationSprite", "");
    tier->laurelSprite = Value<std::string>(entry, "laurelSprite", "");
    tier->pointsBadgeSprite = Value<std::string>(entry, "pointsBadgeSprite", "");
    for (const auto& special : Array(entry, "specialBotDefinitions")) {
        if (special.is_object()) tier->specialBotDefinitions.push_back(ReadParticipant(special));
    }
    return tier;
}

}  // namespace

TBXLeaguesConfigurationReader::Result TBXLeaguesConfigurationReader::Parse(
    std::string_view text, const ParametersResolver& resolveParameters) {
    Result result;
    // The last argument turns exceptions off: bad text gives a discarded value, which the next
    // check catches along with roots such as arrays or numbers.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.error = "the leagues configuration is not a JSON object";
        return result;
    }
    std::string poolErrors;
    const PoolReader pools{resolveParameters, poolErrors};
    TBXLeaguesConfiguration c;
    for (const auto& p : Array(root, "participantDefinitions")) {
        if (p.is_object()) c.participantDefinitions.push_back(ReadParticipant(p));
    }
    for (const auto& t : Array(root, "baseTierDefinitions")) {
        if (t.is_object()) c._baseTierDefinitions.push_back(ReadTier(t, pools));
    }
    for (const auto& t : Array(root, "championsTierDefinitions")) {
        if (!t.is_object()) continue;
        auto champions = std::make_shared<TBXChampionsTierDefinition>();
        // Copies only the base part read by ReadTier; the two champions members are filled in
        // afterwards from the same JSON object. The object is created as the derived type so that
        // Validate can find it again by dynamic_cast.
        static_cast<TBXLeaguesTierDefinition&>(*champions) = *ReadTier(t, pools);
        champions->numPromotingParticipants = Value<std::int32_t>(t, "numPromotingParticipants", 0);
        // The default of 1 is the lowest number Validate accepts.
        champions->tierNumber = Value<std::int32_t>(t, "tierNumber", 1);
        c._championsTierDefinitions.push_back(std::move(champions));
    }
    for (const auto& pool : Array(root, "beyondHighestTierBotParameters")) {
        // An entry that is not an array is dropped, so the pools after it move down one index, and
        // the index is what selects a pool.
        if (pool.is_array()) c.beyondHighestTierBotParameters.push_back({pools.Read(pool)});
    }
    for (const auto& track : Array(root, "alternateLeaguesTierBotParameters")) {
        if (!track.is_object()) continue;
        TBXLeaguesBotParameterOverride override{Value<std::string>(track, "id", ""), {}};
        for (const auto& pool : Array(track, "tierOverrides")) {
            if (pool.is_array()) override.tierOverrides.push_back({pools.Read(pool)});
        }
        c.alternateLeaguesTierBotParameters.push_back(std::move(override));
    }
    c.seasonBadgeSprites = StringArray(Array(root, "seasonBadgeSprites"));
    c.seasonBadgeMaterials = StringArray(Array(root, "seasonBadgeMaterials"));
    c.seasonBadgeGrandmasterMaterial =
        Value<std::string>(root, "seasonBadgeGrandmasterMaterial", "");
    c._numPlayersPerLeagueGame = Value<std::int32_t>(root, "numPlayersPerLeagueGame", 4);
    c.pointsForGamePlacement = IntArray(Array(root, "pointsForGamePlacement"));
    for (const auto& d : Array(root, "alternatePointDefinitions")) {
        if (!d.is_object()) continue;
        TBXLeaguesPointsDefinition points;
        points.definitionId = Value<std::string>(d, "definitionId", "");
        points.pointsForGamePlacement = IntArray(Array(d, "pointsForGamePlacement"));
        for (const auto& perTier : Array(d, "leaguesTierAlternatePointsForGamePlacement"))
            points.leaguesTierAlternatePointsForGamePlacement.push_back(
                {perTier.is_array() ? IntArray(perTier) : std::vector<std::int32_t>{}});
        c.alternatePointDefinitions.push_back(std::move(points));
    }
    c.doesLowestScoreWin = Value<bool>(root, "doesLowestScoreWin", false);
    // Captures `root` by reference and is used only within this call; a missing text becomes an
    // empty string.
    const auto text_ = [&](const char* name) { return Value<std::string>(root, name, ""); };
    c.ftueImageDefault = text_("ftueImageDefault");
    c.ftueImageLS = text_("ftueImageLS");
    c.nextGameWaitingStatusText = text_("nextGameWaitingStatusText");
    c.nextGameReadyStatusText = text_("nextGameReadyStatusText");
    c.nextGameResumeStatusText = text_("nextGameResumeStatusText");
    c.nextGameResumeButtonText = text_("nextGameResumeButtonText");
    c.hubNextTierFinalTierText = text_("hubNextTierFinalTierText");
    c.hubNextTierRequiredPointsText = text_("hubNextTierRequiredPointsText");
    c.tryLeaguesTitle = text_("tryLeaguesTitle");
    c.tryLeaguesMessage = text_("tryLeaguesMessage");
    c.tryLeaguesNoButton = text_("tryLeaguesNoButton");
    c.tryLeaguesYesButton = text_("tryLeaguesYesButton");
    c.tryLeaguesFollowUpTitle = text_("tryLeaguesFollowUpTitle");
    c.tryLeaguesFollowUpMessage = text_("tryLeaguesFollowUpMessage");
    c.tryLeaguesFollowUpButton = text_("tryLeaguesFollowUpButton");

    // Pool errors come first, then the rule violations. Either kind alone is enough to withhold
    // the configuration.
    result.error = poolErrors + Validate(c);
    // `c` is moved from here, so validation has to be finished before this point.
    if (result.error.empty()) result.configuration = std::move(c);
    return result;
}

// Collects all violations in one string, each ending in "; ", and returns an empty string when the
// configuration passes.
std::string TBXLeaguesConfigurationReader::Validate(const TBXLeaguesConfiguration& c) {
    std::string error;
    // One filled pool in any base tier is enough; champions pools do not count towards this rule.
    const bool anyPool =
        std::any_of(c._baseTierDefinitions.begin(), c._baseTierDefinitions.end(),
                    [](const auto& tier) { return tier && !tier->botsParameters.empty(); });
    if (!anyPool) error += "no tier has a bot pool; ";
    if (c.pointsForGamePlacement.size() != PLACEMENT_TABLE_LENGTH)
        error += "the placement table has " + std::to_string(c.pointsForGamePlacement.size()) +
                 " entries instead of 4; ";
    // One set serves both passes of `check`, so a base tier's special bot may not reuse a
    // configured rival's id either. SetAllParticipantDefinitions finds its targets by id and
    // depends on such ids being distinct.
    std::set<std::int32_t> ids;
    const auto check = [&](const std::shared_ptr<TBXLeaguesParticipantDefinition>& d) {
        if (!d) return;
        if (d->IsHumanPlayer())
            error += "rival \"" + d->GetName() + "\" has the user's id 1; ";
        else if (!ids.insert(d->uniqueId).second)
            error += "rival id " + std::to_string(d->uniqueId) + " is used twice; ";
    };
    for (const auto& d : c.participantDefinitions) check(d);
    const auto championsCount = static_cast<std::int32_t>(c._championsTierDefinitions.size());
    for (std::size_t i = 0; i < c._championsTierDefinitions.size(); ++i) {
        const auto* tier =
            dynamic_cast<const TBXChampionsTierDefinition*>(c._championsTierDefinitions[i].get());
        // The list stores base pointers; an element that is not a champions tier has neither
        // number to check.
        if (!tier) continue;
        const std::string at = "champions tier " + std::to_string(i) + " ";
        // With three champions tiers the numbers 1 to 3 pass, while 0 and 4 are reported. The
        // index in the message is zero-based, unlike tierNumber.
        if (tier->tierNumber < 1 || tier->tierNumber > championsCount)
            error += at + "has tierNumber " + std::to_string(tier->tierNumber) + " outside 1.." +
                     std::to_string(championsCount) + "; ";
        if (tier->numPromotingParticipants < 0)
            error += at + "has a negative numPromotingParticipants; ";
    }
    for (const auto& tier : c._baseTierDefinitions) {
        if (!tier) continue;
        for (const auto& d : tier->specialBotDefinitions) check(d);
    }
    return error;
}

}  // namespace TBX::Leagues
