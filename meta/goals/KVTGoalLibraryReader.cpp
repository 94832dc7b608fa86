/*
 * Builds goal templates from JSON and keeps loading when single parts are wrong. Control runs from
 * the file or text to the goal lists, then to each goal and its stats, with each level handing its
 * part of the document to the next. Fields are read with a fallback value, so data may leave out
 * whatever matches the default. Unknown names for operators, deal types and difficulties are
 * logged and replaced, while a stat that cannot be read stays in its goal as an empty pointer,
 * which the library's cloning step later logs and drops. Nothing is kept between calls.
 */
#include "meta/goals/KVTGoalLibraryReader.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "meta/goals/KVTGoalStatCompletePuzzle.h"
#include "meta/goals/KVTGoalStatEarnTrophy.h"
#include "meta/goals/KVTGoalStatEventGame.h"
#include "meta/goals/KVTGoalStatHints.h"
#include "meta/goals/KVTGoalStatLevel.h"
#include "meta/goals/KVTGoalStatMoves.h"
#include "meta/goals/KVTGoalStatScore.h"
#include "meta/goals/KVTGoalStatTime.h"
#include "meta/goals/KVTGoalStatUnbrokenStreak.h"
#include "meta/goals/KVTGoalStatUndos.h"
#include "meta/goals/KVTGoalStatWinCount.h"
#include "meta/goals/KVTGoalStatWinReplay.h"
#include "meta/goals/KVTGoalStatWinStreak.h"
#include "meta/goals/KVTLibraryJsonValue.h"

namespace KVT::Goals {

using json = nlohmann::json;
using Common::KVTLogger;

namespace {

// Ties the shared JSON field reader to the label "Goal". Callers name std::string explicitly,
// because T would otherwise be deduced from a literal fallback as const char*.
template <typename T>
T Value(const json& j, const char* key, T fallback) {
    return KVT::Goals::LibraryJsonValue(j, key, std::move(fallback), "Goal");
}

// Names must match exactly, so "lessThan" is logged and becomes GreaterThanOrEqual. An absent key
// gives the same operator without a warning, since the fallback is itself in the table.
KVTGoalStatInt::Op ReadOp(const json& j) {
    static const std::pair<const char*, KVTGoalStatInt::Op> kOps[] = {
        {"LessThan", KVTGoalStatInt::Op::LessThan},
        {"LessThanOrEqual", KVTGoalStatInt::Op::LessThanOrEqual},
        {"Equal", KVTGoalStatInt::Op::Equal},
        {"NotEqual", KVTGoalStatInt::Op::NotEqual},
        {"GreaterThanOrEqual", KVTGoalStatInt::Op::GreaterThanOrEqual},
        {"GreaterThan", KVTGoalStatInt::Op::GreaterThan}};
    const std::string name = Value<std::string>(j, "op", "GreaterThanOrEqual");
    for (const auto& [n, op] : kOps) {
        if (name == n) return op;
    }
    KVTLogger::LogWarningFormat("Goal data: unknown operator \"{0}\"; GreaterThanOrEqual is used.",
                                name);
    return KVTGoalStatInt::Op::GreaterThanOrEqual;
}

// The caller supplies the key; an absent one means Random and logs nothing here.
Common::KVTDealBase::Type ReadDealType(const json& j, const char* key) {
    static const std::pair<const char*, Common::KVTDealBase::Type> kTypes[] = {
        {"Random", Common::KVTDealBase::Type::Random},
        {"Daily", Common::KVTDealBase::Type::Daily},
        {"Tutorial", Common::KVTDealBase::Type::Tutorial},
        {"WeeklyEvent", Common::KVTDealBase::Type::WeeklyEvent},
        {"HolidayEvent", Common::KVTDealBase::Type::HolidayEvent}};
    const std::string name = Value<std::string>(j, key, "Random");
    for (const auto& [n, t] : kTypes) {
        if (name == n) return t;
    }
    KVTLogger::LogWarningFormat("Goal data: unknown deal type \"{0}\"; Random is used.", name);
    return Common::KVTDealBase::Type::Random;
}

// Fills the fields shared by stats that compare a number with a target. It returns the concrete
// type so that ReadStat can still set the kind's own fields before moving the stat into a base
// pointer. For example, "op": "LessThan" with "target": 3 stores LessThan and 3.
template <typename T>
std::unique_ptr<T> IntStat(const json& j) {
    auto s = std::make_unique<T>();
    s->backingLogicalOp.logicOp = ReadOp(j);
    s->backingLogicalOp.storedRhs = Value<std::int32_t>(j, "target", 0);
    s->useWrittenOutNumber = Value<bool>(j, "useWrittenOutNumber", false);
    s->onlyShowProgressionText = Value<bool>(j, "onlyShowProgressionText", false);
    s->ignoreMaxValue = Value<bool>(j, "ignoreMaxValue", false);
    return s;
}

GoalDifficulty ReadDifficulty(const json& j) {
    const std::string d = Value<std::string>(j, "difficulty", "Easy");
    if (d == "Medium") return GoalDifficulty::Medium;
    if (d == "Hard") return GoalDifficulty::Hard;
    // An explicit or absent "Easy" reaches the return below without a warning.
    if (d != "Easy")
        KVTLogger::LogWarningFormat("Goal data: unknown difficulty \"{0}\"; Easy is used.", d);
    return GoalDifficulty::Easy;
}

// An absent key or a value that is not an array gives an empty list, with no log entry.
std::vector<std::shared_ptr<KVTGoal>> ReadGoalList(const json& j, const char* key) {
    std::vector<std::shared_ptr<KVTGoal>> list;
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return list;
    // Unusable entries keep their place as empty pointers: a goal, a null and the number 7 give
    // three entries, the last two empty. Code that walks these lists must therefore test each
    // pointer.
    for (const auto& entry : *it)
        list.push_back(entry.is_null() ? nullptr : KVTGoalLibraryReader::ReadGoal(entry));
    return list;
}

}  // namespace

// Each branch creates one stat kind and reads its own fields; the fields common to all kinds are
// set once at the end. A new kind needs a branch here, or its data ends in the warning below.
std::unique_ptr<KVTGoalStatBase> KVTGoalLibraryReader::ReadStat(const json& j) {
    if (!j.is_object()) return nullptr;
    const std::string kind = Value<std::string>(j, "kind", "");
    std::unique_ptr<KVTGoalStatBase> stat;
    if (kind == "Hints") {
        auto s = IntStat<KVTGoalStatHints>(j);
        s->ignoreDescriptionFormatParameter =
            Value<bool>(j, "ignoreDescriptionFormatParameter", false);
        stat = std::move(s);
    } else if (kind == "Undos") {
        auto s = IntStat<KVTGoalStatUndos>(j);
        s->ignoreDescriptionFormatParameter =
            Value<bool>(j, "ignoreDescriptionFormatParameter", false);
        stat = std::move(s);
    } else if (kind == "Moves") {
        auto s = IntStat<KVTGoalStatMoves>(j);
        // Defaults to true, unlike the other flags read here, so data must say false to leave
        // undos out.
        s->countUndosAsMoves = Value<bool>(j, "countUndosAsMoves", true);
        stat = std::move(s);
    } else if (kind == "Score") {
        stat = IntStat<KVTGoalStatScore>(j);
    } else if (kind == "Time") {
        auto s = IntStat<KVTGoalStatTime>(j);
        s->displayInMinutes = Value<bool>(j, "displayInMinutes", false);
        s->displayAsTimeSpan = Value<bool>(j, "displayAsTimeSpan", false);
        stat = std::move(s);
    } else if (kind == "WinCount") {
        auto s = IntStat<KVTGoalStatWinCount>(j);
        s->requireUniqueDeals = Value<bool>(j, "requireUniqueDeals", false);
        s->requireSpecificDealType = Value<bool>(j, "requireSpecificDealType", false);
        // Read even when requireSpecificDealType is false; the value is then Random unless the
        // data names another.
        s->requiredDealType = ReadDealType(j, "requiredDealType");
        stat = std::move(s);
    } else if (kind == "WinStreak") {
        auto s = IntStat<KVTGoalStatWinStreak>(j);
        s->requireUniqueDeals = Value<bool>(j, "requireUniqueDeals", false);
        stat = std::move(s);
    } else if (kind == "UnbrokenStreakFromStackType" || kind == "UnbrokenStreakToStackType") {
        // The base pointer lets both directions share the field reads that follow the choice of
        // type.
        std::unique_ptr<KVTGoalStatUnbrokenStreak> s;
        if (kind == "UnbrokenStreakFromStackType") {
            s = IntStat<KVTGoalStatUnbrokenStreakFromStackType>(j);
        } else {
            s = IntStat<KVTGoalStatUnbrokenStreakToStackType>(j);
        }
        s->matchSpecificSuit = Value<bool>(j, "matchSpecificSuit", false);
        s->cardStackType = Value<std::int32_t>(j, "cardStackType", 0);
        stat = std::move(s);
    } else if (kind == "Level") {
        // Has its own number instead of an operator and target, so IntStat is not used.
        auto s = std::make_unique<KVTGoalStatLevel>();
        s->numberOfLevelsToEarn = Value<std::int32_t>(j, "numberOfLevelsToEarn", 0);
        stat = std::move(s);
    } else if (kind == "WinReplay") {
        stat = std::make_unique<KVTGoalStatWinReplay>();
    } else if (kind == "CompletePuzzle") {
        stat = std::make_unique<KVTGoalStatCompletePuzzle>();
    } else if (kind == "EarnTrophy") {
        auto s = std::make_unique<KVTGoalStatEarnTrophy>();
        const std::int32_t trophy = Value<std::int32_t>(j, "trophyToEarn", 0);
        // The range is checked before the cast so that stray numbers do not become enum values: 0
        // to 3 are cast, while -1 or 4 becomes None.
        s->trophyToEarn = trophy >= 0 && trophy <= 3
                              ? static_cast<Common::KVTDailyChallengeTrophyType>(trophy)
                              : Common::KVTDailyChallengeTrophyType::None;
        stat = std::move(s);
    } else if (kind == "WinHolidayEventGame") {
        stat = std::make_unique<KVTGoalStatWinHolidayEventGame>();
    } else if (kind == "WinWeeklyEventGame") {
        stat = std::make_unique<KVTGoalStatWinWeeklyEventGame>();
    } else {
        KVTLogger::LogWarningFormat("Goal data: unknown stat kind \"{0}\"; the stat is left out.",
                                    kind);
        // Leaves before the common fields are written, because stat is still null here.
        return nullptr;
    }
    // The branches have moved s away, so the common fields go through stat. An unnamed stat takes
    // its kind as its name.
    stat->name = Value<std::string>(j, "name", kind);
    stat->isProgressive = Value<bool>(j, "progressive", false);
    stat->useStatProgress = Value<bool>(j, "useStatProgress", false);
    stat->saveGoalStatData = Value<bool>(j, "saveGoalStatData", false);
    return stat;
}

// Expects a freshly made goal: the plain fields are overwritten, but stats are appended, so a
// second call on the same goal would add them again.
void KVTGoalLibraryReader::ReadGoalBase(const json& j, KVTGoalBase& goal) {
    goal.name = Value<std::string>(j, "name", "");
    goal.goalID = Value<std::int32_t>(j, "goalID", 0);
    goal.onlyEvaluatePostMovePerformed = Value<bool>(j, "onlyEvaluatePostMovePerformed", false);
    goal.onlyEvaluateOnGameOver = Value<bool>(j, "onlyEvaluateOnGameOver", false);
    goal.displayFormatText = Value<std::string>(j, "displayFormat", "");
    const auto stats = j.find("stats");
    if (stats == j.end() || !stats->is_array()) return;
    // Null results are pushed too, so the index logged when the goal is cloned matches the
    // position in the JSON array.
    for (const auto& s : *stats) goal.stats.push_back(ReadStat(s));
}

std::shared_ptr<KVTGoal> KVTGoalLibraryReader::ReadGoal(const json& j) {
    if (!j.is_object()) return nullptr;
    auto goal = std::make_shared<KVTGoal>();
    ReadGoalBase(j, *goal);
    goal->difficulty = ReadDifficulty(j);
    goal->gamesUntilAvailable = Value<std::int32_t>(j, "gamesUntilAvailable", 0);
    // Leaving out both bounds gives 0 and 0, which HasRequiredXP treats as no limit because the
    // maximum is below 1.
    goal->minExpRequired = Value<std::int32_t>(j, "minExpRequired", 0);
    goal->maxExpRequired = Value<std::int32_t>(j, "maxExpRequired", 0);
    // A negative weight is raised to 0, so -5 becomes 0, while an absent one counts as 100.
    goal->setWeight(std::max(0, Value<std::int32_t>(j, "weight", 100)));
    goal->xpAwarded = Value<std::int32_t>(j, "xpAwarded", 0);
    goal->extraXpBonus = Value<std::int32_t>(j, "extraXpBonus", 0);
    goal->showProgressBar = Value<bool>(j, "showProgressBar", false);
    goal->canBeExtraGoal = Value<bool>(j, "canBeExtraGoal", false);
    goal->requiresCompleteAGameInDescription =
        Value<bool>(j, "requiresCompleteAGameInDescription", false);
    return goal;
}

// The result is never null and its starterGoals is set before parsing, so callers can use both
// even after a failure.
std::shared_ptr<KVTGoalLibrary> KVTGoalLibraryReader::Read(std::string_view jsonText) {
    auto library = std::make_shared<KVTGoalLibrary>();
    library->starterGoals = std::make_shared<KVTStarterGoalLibrary>();
    // The last argument turns off parse exceptions; malformed text comes back as a discarded
    // value, which the next test catches.
    const json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        KVTLogger::LogWarning("Goal data: the goal library is not a JSON object; it stays empty.");
        return library;
    }
    library->allGoals_ = ReadGoalList(doc, "goals");
    // The starter section is optional, and without it the starter lists stay empty.
    if (const auto starter = doc.find("starter"); starter != doc.end() && starter->is_object()) {
        library->starterGoals->easyGoals = ReadGoalList(*starter, "easy");
        library->starterGoals->mediumGoals = ReadGoalList(*starter, "medium");
        library->starterGoals->hardGoals = ReadGoalList(*starter, "hard");
        library->starterGoals->extraGoals = ReadGoalList(*starter, "extra");
    }
    return library;
}

std::shared_ptr<KVTGoalLibrary> KVTGoalLibraryReader::ReadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        KVTLogger::LogWarningFormat("Goal data: {0} cannot be read; the goal library stays empty.",
                                    path);
        // Going through Read instead of returning null gives callers a library with starterGoals
        // set, as on success.
        return Read("");
    }
    std::stringstream text;
    text << in.rdbuf();
    return Read(text.str());
}

}  // namespace KVT::Goals
