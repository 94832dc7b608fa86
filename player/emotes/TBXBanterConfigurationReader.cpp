/*
 * Merges a JSON document into a text-banter configuration, all or nothing. The helpers share one
 * convention: an empty string means success, an absent key leaves the target as it was, and any
 * other text is an error that already carries the JSON path. ReadFile parses the text, then Read
 * runs the field helpers on a scratch copy, checks ranges on the merged result, hands the document
 * to the game's own reader and only then copies the scratch back and rebuilds the derived tables.
 * Trigger rows are merged by id, while avatar rows replace the former list.
 */
#include "player/emotes/TBXBanterConfigurationReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/prefs/KVTFileIO.h"
#include "player/emotes/TBXEmoteTextBanterConfiguration.h"

namespace TBX::Emotes {

namespace {

using nlohmann::json;
using Config = TBXEmoteTextBanterConfiguration;

// An empty base gives a path from the root: Path("", "botItems") is "/botItems".
std::string Path(std::string_view base, std::string_view key) {
    std::string p(base);
    p += '/';
    p += key;
    return p;
}

std::string TypeError(std::string_view path, std::string_view expected) {
    return std::string(path) + ": expected " + std::string(expected);
}

// Nothing is converted: 1 or "true" is refused, and `out` then keeps its value.
std::string ReadBool(const json& obj, const char* key, std::string_view base, bool& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (!it->is_boolean()) return TypeError(Path(base, key), "true or false");
    out = it->get<bool>();
    return {};
}

std::string ReadText(const json& obj, const char* key, std::string_view base, std::string& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (!it->is_string()) return TypeError(Path(base, key), "a text");
    out = it->get<std::string>();
    return {};
}

// Replaces the list as a whole: an absent key keeps the old one, an empty array clears it, and one
// bad element leaves it untouched because the values gather in a local first.
std::string ReadIntList(const json& obj, const char* key, std::string_view base,
                        std::vector<std::int32_t>& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    const std::string path = Path(base, key);
    if (!it->is_array()) return TypeError(path, "a list of whole numbers");
    std::vector<std::int32_t> values;
    for (std::size_t i = 0; i < it->size(); ++i) {
        std::int32_t v = 0;
        // ReadInt looks a value up by key, so the element is wrapped in a one-field object to
        // reuse its checks. Its message would end in "/v", a key the document does not have, so
        // one with the index replaces it, such as "/botItems/0/lineIds/3: expected a whole
        // number".
        const json holder = json::object({{"v", (*it)[i]}});
        if (auto e = TBXBanterConfigurationReader::ReadInt(holder, "v", path, v); !e.empty())
            return path + "/" + std::to_string(i) + ": expected a whole number";
        values.push_back(v);
    }
    out = std::move(values);
    return {};
}

// A chance of 0..100, or -1 (the trigger is off), as a number or a text
// with optional "%" signs around it.
std::string ReadChance(const json& row, std::string_view base, std::string& out) {
    const auto it = row.find("chanceToBeEligible");
    if (it == row.end()) return {};
    const std::string path = Path(base, "chanceToBeEligible");
    std::string text;
    // Numbers and texts end up in one form, since the field is stored as text: 40 becomes "40". A
    // fraction such as 40.5 is no integer and is refused here.
    if (it->is_number_integer()) {
        text = std::to_string(it->get<std::int64_t>());
    } else if (it->is_string()) {
        text = it->get<std::string>();
    } else {
        return TypeError(path, "a chance of 0..100 or -1");
    }
    // An empty text is a value of its own: it clears the chance an overlaid row brought along,
    // where an absent key would keep it.
    if (text.empty()) {
        out.clear();
        return {};
    }
    std::int32_t value = 0;
    if (!Config::ParseChance(text, value))
        return path + ": \"" + text + "\" is no chance of 0..100 or -1";
    // The switched-off value lies below 0, so it has to be let through before the range counts. 0
    // and 100 pass, 101 does not.
    if (value != Config::DISABLED_CHANCE_VALUE && (value < 0 || value > 100))
        return path + ": chance " + text + " is outside 0..100 (-1 switches the trigger off)";
    out = text;
    return {};
}

std::string ReadLimits(const json& obj, const char* key, std::string_view base,
                       Config::BotBanterLimitConfig& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    const std::string path = Path(base, key);
    if (!it->is_object()) return TypeError(path, "an object");
    // Starting from the present limits lets an object with a single key change that one limit and
    // keep the rest.
    Config::BotBanterLimitConfig l = out;
    using R = TBXBanterConfigurationReader;
    // The braced list is evaluated in full, left to right, before the loop's first pass. A failing
    // field does not stop the later reads; the first error in list order is returned and the
    // partly filled copy is dropped.
    for (std::string e :
         {ReadBool(*it, "requireUniqueLineIdsPerGame", path, l.requireUniqueLineIdsPerGame),
          ReadBool(*it, "requireUniqueLineIdsInSessionUntilRunningOut", path,
                   l.requireUniqueLineIdsInSessionUntilRunningOut),
          R::ReadInt(*it, "maxOccurrencesTriggerPerGame", path, l.maxOccurrencesTriggerPerGame),
          R::ReadInt(*it, "maxBantersPerTrickHardLimit", path, l.maxBantersPerTrickHardLimit),
          R::ReadInt(*it, "maxBantersPerRoundHardLimit", path, l.maxBantersPerRoundHardLimit),
          R::ReadInt(*it, "maxBantersPerRoundSoftLimit", path, l.maxBantersPerRoundSoftLimit),
          ReadIntList(*it, "maxBantersPerRoundSoftLimitChances", path,
                      l.maxBantersPerRoundSoftLimitChances),
          R::ReadInt(*it, "repliesToPlayerPerRoundHardLimit", path,
                     l.repliesToPlayerPerRoundHardLimit),
          R::ReadInt(*it, "repliesToPlayerPerRoundSoftLimit", path,
                     l.repliesToPlayerPerRoundSoftLimit),
          ReadIntList(*it, "repliesToPlayerPerRoundSoftLimitChances", path,
                      l.repliesToPlayerPerRoundSoftLimitChances)}) {
        if (!e.empty()) return e;
    }
    // Tested on the merged limits, so a list kept from the earlier configuration is checked as
    // well.
    for (const auto* chances :
         {&l.maxBantersPerRoundSoftLimitChances, &l.repliesToPlayerPerRoundSoftLimitChances}) {
        for (std::int32_t c : *chances) {
            if (c < 0 || c > 100)
                return path + ": soft-limit chance " + std::to_string(c) + " is outside 0..100";
        }
    }
    out = l;
    return {};
}

std::string ReadRows(const json& doc, const char* key, std::vector<Config::TriggerItem>& out,
                     const TBXBanterConfigurationReader::KnownTrigger& known) {
    const auto it = doc.find(key);
    if (it == doc.end()) return {};
    const std::string path = Path("", key);
    if (!it->is_array()) return TypeError(path, "a list of trigger rows");
    std::vector<Config::TriggerItem> rows;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& r = (*it)[i];
        const std::string rp = path + "/" + std::to_string(i);
        if (!r.is_object()) return TypeError(rp, "a trigger row object");
        // ReadInt takes an absent key as success, which would leave the id at 0, so presence is
        // tested separately.
        if (!r.contains("triggerId")) return rp + "/triggerId: missing";
        using R = TBXBanterConfigurationReader;
        std::int32_t id = 0;
        if (std::string e = R::ReadInt(r, "triggerId", rp, id); !e.empty()) return e;
        // A row overlays the row of the same trigger already there (its lines
        // stay unless the row lists its own).
        auto base = std::find_if(out.begin(), out.end(),
                                 [id](const Config::TriggerItem& t) { return t.triggerId == id; });
        // Only `out` is searched, not the rows gathered so far. If trigger 7 is stored with
        // priorityWeight 1, a row setting its weight to 5 and a later one setting normalLimitMod
        // to 2 end as weight 1 and mod 2: the second starts from the stored row and then replaces
        // the first.
        Config::TriggerItem row = base != out.end() ? *base : Config::TriggerItem{};
        row.triggerId = id;
        for (std::string e :
             {std::string(), R::ReadInt(r, "perGameLimitOverride", rp, row.perGameLimitOverride),
              R::ReadInt(r, "normalLimitMod", rp, row.normalLimitMod),
              R::ReadInt(r, "chattyLimitMod", rp, row.chattyLimitMod),
              R::ReadInt(r, "priorityWeight", rp, row.priorityWeight),
              ReadChance(r, rp, row.chanceToBeEligible),
              ReadText(r, "debugChance", rp, row.debugChance),
              ReadText(r, "ignoreRoundAndTrickLimit", rp, row.ignoreRoundAndTrickLimit),
              ReadIntList(r, "lineIds", rp, row.lineIds)}) {
            if (!e.empty()) return e;
        }
        // An empty `known` accepts every id. The test follows the field reads, so a wrong type in
        // the row is reported first.
        if (known && !known(row.triggerId))
            return rp + "/triggerId: unknown trigger id " + std::to_string(row.triggerId);
        for (std::size_t k = 0; k < row.lineIds.size(); ++k) {
            if (row.lineIds[k] < 1)
                return rp + "/lineIds/" + std::to_string(k) + ": line id must be positive";
        }
        rows.push_back(std::move(row));
    }
    // Merging waits until every row has passed. The lookup is repeated for each row because
    // push_back may move the storage, and so that a new id listed twice becomes one entry holding
    // the later row.
    for (Config::TriggerItem& row : rows) {
        auto same = std::find_if(out.begin(), out.end(), [&row](const Config::TriggerItem& t) {
            return t.triggerId == row.triggerId;
        });
        if (same != out.end()) {
            *same = std::move(row);
        } else {
            out.push_back(std::move(row));
        }
    }
    return {};
}

// The league avatars' unique lines: each row's avatar id, name, the trigger
// whose first showing it replaces and role (the line's text is a catalogue key).
std::string ReadAvatars(const json& doc, std::vector<Config::AvatarBanterItem>& out) {
    using R = TBXBanterConfigurationReader;
    const auto it = doc.find("avatarBanters");
    if (it == doc.end()) return {};
    if (!it->is_array()) return TypeError("/avatarBanters", "a list");
    // There is no overlay here: fields a row omits take the item's defaults, and an empty array
    // removes all former rows.
    std::vector<Config::AvatarBanterItem> rows;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& r = (*it)[i];
        const std::string rp = "/avatarBanters/" + std::to_string(i);
        if (!r.is_object()) return TypeError(rp, "an object");
        Config::AvatarBanterItem row;
        for (std::string e : {R::ReadInt(r, "avatarId", rp, row.avatarId),
                              ReadText(r, "avatarName", rp, row.avatarName),
                              R::ReadInt(r, "triggerIdReplacement", rp, row.triggerIdReplacement),
                              ReadText(r, "role", rp, row.role)}) {
            if (!e.empty()) return e;
        }
        rows.push_back(std::move(row));
    }
    out = std::move(rows);
    return {};
}

}  // namespace

std::string TBXBanterConfigurationReader::ReadInt(const json& obj, const char* key,
                                                  std::string_view path, std::int32_t& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (!it->is_number_integer()) return TypeError(Path(path, key), "a whole number");
    // Fetched in 64 bits so that the limits are tested before narrowing: 3000000000 gives an error
    // and leaves `out` alone.
    const auto v = it->get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return Path(path, key) + ": number out of range";
    out = static_cast<std::int32_t>(v);
    return {};
}

std::string TBXBanterConfigurationReader::ReadFloat(const json& obj, const char* key,
                                                    std::string_view path, float& out) {
    const auto it = obj.find(key);
    if (it == obj.end()) return {};
    if (!it->is_number()) return TypeError(Path(path, key), "a number");
    out = it->get<float>();
    return {};
}

std::string TBXBanterConfigurationReader::Read(const json& doc, std::string_view fileName,
                                               Config& config, const KnownTrigger& isKnownTrigger,
                                               const ExtraFields& extra) {
    auto fail = [fileName](const std::string& error) {
        return std::string(fileName) + ": " + (error.empty() ? "/" : error);
    };
    if (!doc.is_object()) return fail("/: expected an object");
    // Read into a copy of the game's own kind, so that a refused document
    // changes nothing.
    Config plain = config;
    Config* c = &plain;
    // All reads run before the first error is looked at, so errors surface in the order of this
    // list, not of the document, and isKnownTrigger may be called even though an earlier field has
    // failed.
    for (std::string e :
         {ReadBool(doc, "ignoreGreetingsForRoundRestrictions", "",
                   c->ignoreGreetingsForRoundRestrictions),
          ReadFloat(doc, "defaultTextEmoteShowDuration", "", c->defaultTextEmoteShowDuration),
          ReadFloat(doc, "replyDelayPercentage", "", c->replyDelayPercentage),
          ReadText(doc, "lineLocKeyPrefix", "", c->lineLocKeyPrefix),
          ReadText(doc, "avatarLocKeyPrefix", "", c->avatarLocKeyPrefix),
          ReadFloat(doc, "botUsesTextBanterTurnDelay", "", c->botUsesTextBanterTurnDelay),
          ReadFloat(doc, "botUsesTextBanterTurnDelayAccelerated", "",
                    c->botUsesTextBanterTurnDelayAccelerated),
          ReadInt(doc, "maxCharsDisplayableInOneLine", "", c->maxCharsDisplayableInOneLine),
          ReadFloat(doc, "maxDelayBeforeShowingLastTextEmoteButton", "",
                    c->maxDelayBeforeShowingLastTextEmoteButton),
          ReadBool(doc, "requireUniqueLineIdsPerGame", "", c->requireUniqueLineIdsPerGame),
          ReadInt(doc, "maxOccurrencesTriggerPerGame", "", c->maxOccurrencesTriggerPerGame),
          ReadInt(doc, "maxBanterRepliesPerRound", "", c->maxBanterRepliesPerRound),
          ReadInt(doc, "maxBantersPerRound", "", c->maxBantersPerRound),
          ReadBool(doc, "altRequireUniqueLineIdsPerGame", "", c->altRequireUniqueLineIdsPerGame),
          ReadInt(doc, "altMaxOccurrencesTriggerPerGame", "", c->altMaxOccurrencesTriggerPerGame),
          ReadInt(doc, "altMaxBanterRepliesPerRound", "", c->altMaxBanterRepliesPerRound),
          ReadInt(doc, "altMaxBantersPerRound", "", c->altMaxBantersPerRound),
          ReadBool(doc, "useV2Limits", "", c->useV2Limits),
          ReadLimits(doc, "normalBanterLimits", "", c->normalBanterLimits),
          ReadLimits(doc, "chattyBanterLimits", "", c->chattyBanterLimits),
          ReadRows(doc, "botItems", c->botItems, isKnownTrigger),
          ReadRows(doc, "userItems", c->userItems, isKnownTrigger),
          ReadAvatars(doc, c->avatarBanters)}) {
        if (!e.empty()) return fail(e);
    }
    // These tests see merged values, so an unfit value already in `config` refuses even a document
    // that does not mention it. A duration of 0 is refused, while 0 and 100 percent both pass.
    if (c->defaultTextEmoteShowDuration <= 0.0f)
        return fail("/defaultTextEmoteShowDuration: must be above 0");
    if (c->replyDelayPercentage < 0.0f || c->replyDelayPercentage > 100.0f)
        return fail("/replyDelayPercentage: outside 0..100");
    if (c->botUsesTextBanterTurnDelay < 0.0f || c->botUsesTextBanterTurnDelayAccelerated < 0.0f)
        return fail("/botUsesTextBanterTurnDelay: must not be negative");
    // Runs after the shared checks because `extra` may write the game's own fields at once: no
    // check below can still refuse the document.
    if (extra) {
        if (std::string e = extra(doc); !e.empty()) return fail(e);
    }
    // The qualified call assigns the shared part alone, so fields that a derived configuration
    // adds, perhaps just set by `extra`, survive. The tables are rebuilt afterwards because they
    // depend on the new values.
    config.Config::operator=(plain);
    config.BuildDerivedTables();
    return {};
}

std::string TBXBanterConfigurationReader::ReadFile(const std::string& path, Config& config,
                                                   const KnownTrigger& isKnownTrigger,
                                                   const ExtraFields& extra) {
    std::string text;
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) return path + ": cannot be read";
    // With exceptions switched off, broken text yields a discarded value, tested next, in place of
    // a throw.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return path + ": not a JSON document";
    return Read(doc, path, config, isKnownTrigger, extra);
}

}  // namespace TBX::Emotes
