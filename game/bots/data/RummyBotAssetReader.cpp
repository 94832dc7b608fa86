/*
 * Turns JSON asset text into the typed rule, parameter, definition and deal-filter objects. A text
 * first goes through ParseDocument, which rejects invalid JSON and repeated keys; the Read
 * functions then walk the result through Node, which carries the file name and JSON path along so
 * that a failure can say where it happened. The Load methods add disk access, and references
 * between files lead back into LoadParametersObject, whose cache is the state that loads share.
 * Errors leave as exceptions, so a caller gets a complete object or none.
 */
#include "game/bots/data/RummyBotAssetReader.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "foundations/json/KVTJson.h"
#include "game/bots/data/RummyBotAssetError.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::Bots {

namespace {

using KVT::Common::KVTJsonValue;

// A place in a parsed document: the value, its file and its JSON path.
class Node {
public:
    // Keeps a reference to the value but owns copies of the file name and path. The parsed
    // document must therefore outlive every Node made from it, while a Node may outlive the parent
    // Node it came from.
    Node(const KVTJsonValue& value, std::string file, std::string path)
        : value_(value), file_(std::move(file)), path_(std::move(path)) {}

    // Must stay noreturn: Int() ends in a call to it without a return statement. The root has an
    // empty path, which is shown as "/"; a missing weight at the top of Hard.json reads
    // "Hard.json: /weight: missing field".
    [[noreturn]] void Fail(std::string_view problem) const {
        std::string message = file_;
        message += ": ";
        message += path_.empty() ? "/" : path_;
        message += ": ";
        message += problem;
        throw RummyBotAssetError(message);
    }

    bool IsNull() const { return value_.is_null(); }

    // An object whose keys are all among the allowed ones.
    const Node& ExpectObject(std::initializer_list<std::string_view> allowed) const {
        // Call this before OptionalField. Looking up a key in a value that is not an object finds
        // nothing, so without this test a number or an array in an object's place would pass as an
        // object with all its optional fields left out.
        if (!value_.is_object()) Fail("expected an object");
        for (const auto& item : value_.items()) {
            bool known = false;
            for (auto name : allowed) known = known || item.key() == name;
            // Child puts the offending key into the path, so the message points at the misspelt
            // field and not at the object around it. Fields that are absent are not noticed here;
            // Field reports those when they are read.
            if (!known) Child(item.key()).Fail("unknown field");
        }
        return *this;
    }

    // For a required field. A field that is present but null is returned like any other, and it is
    // the typed getter called next that refuses it.
    Node Field(std::string_view key) const {
        auto it = value_.find(std::string(key));
        if (it == value_.end()) Child(key).Fail("missing field");
        return Node(*it, file_, path_ + "/" + std::string(key));
    }
    // Empty only when the key is absent. An explicit null still gives a Node, so a caller that
    // wants null to mean "left out" has to test IsNull itself.
    std::optional<Node> OptionalField(std::string_view key) const {
        auto it = value_.find(std::string(key));
        if (it == value_.end()) return std::nullopt;
        return Node(*it, file_, path_ + "/" + std::string(key));
    }

    // Visits the elements in file order and adds the zero-based index to the path, so the third
    // entry of /allParameters is reported as /allParameters/2. An empty array is accepted and
    // visits nothing.
    template <typename Visit>
    void ForEachElement(Visit&& visit) const {
        if (!value_.is_array()) Fail("expected an array");
        for (std::size_t i = 0; i < value_.size(); ++i) {
            visit(Node(value_[i], file_, path_ + "/" + std::to_string(i)));
        }
    }

    bool Bool() const {
        if (!value_.is_boolean()) Fail("expected true or false");
        return value_.get<bool>();
    }
    std::int32_t Int() const {
        // True for signed and unsigned integers but not for numbers written with a fraction or an
        // exponent: 3 is accepted, while 3.0 falls through to the last Fail.
        if (value_.is_number_integer()) {
            const auto wide = value_.get<std::int64_t>();
            // Unsigned values need their own test because the conversion to int64 can wrap.
            // 18446744073709551615 would become -1 in wide and then pass the range test below.
            if (value_.is_number_unsigned() &&
                value_.get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                Fail("integer out of range");
            }
            if (wide < std::numeric_limits<std::int32_t>::min() ||
                wide > std::numeric_limits<std::int32_t>::max()) {
                Fail("integer out of range");
            }
            return static_cast<std::int32_t>(wide);
        }
        Fail("expected an integer");
    }
    // Accepts integers as well as fractions. The range is tested on the double before narrowing,
    // so 1e39, which a double holds but a float does not, is refused instead of reaching the cast.
    float Float() const {
        if (!value_.is_number()) Fail("expected a number");
        const double wide = value_.get<double>();
        if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) {
            Fail("number out of range");
        }
        return static_cast<float>(wide);
    }
    std::string String() const {
        if (!value_.is_string()) Fail("expected a text");
        return value_.get<std::string>();
    }

    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }

private:
    // Builds the path of a field that has no usable value of its own. The Node still refers to the
    // parent's value, so it serves for calling Fail and must not be read from.
    Node Child(std::string_view key) const {
        return Node(value_, file_, path_ + "/" + std::string(key));
    }

    const KVTJsonValue& value_;
    std::string file_;
    std::string path_;
};

// Walks a document that is known to parse and stops at the first key that an
// object holds twice, keeping its JSON path: a parsed value keeps only one of
// the two, so a copied block with an edited twin would pass unseen.
class DuplicateKeyFinder {
public:
    using number_integer_t = KVTJsonValue::number_integer_t;
    using number_unsigned_t = KVTJsonValue::number_unsigned_t;
    using number_float_t = KVTJsonValue::number_float_t;
    using string_t = KVTJsonValue::string_t;
    using binary_t = KVTJsonValue::binary_t;

    // The scalar callbacks matter only for counting array elements. Returning true tells the
    // parser to go on; the one callback that stops a well-formed document is key().
    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(number_integer_t) { return Value(); }
    bool number_unsigned(number_unsigned_t) { return Value(); }
    bool number_float(number_float_t, const string_t&) { return Value(); }
    bool string(string_t&) { return Value(); }
    bool binary(binary_t&) { return Value(); }
    bool start_object(std::size_t) {
        // The object counts as an element of the array around it, so Value must run before the
        // push. Afterwards the top frame would be the new object, and the array's index in Path
        // would be one too low.
        Value();
        frames_.push_back(Frame{true, {}, {}, 0});
        return true;
    }
    bool key(string_t& key) {
        Frame& frame = frames_.back();
        // Set before the duplicate test because Path reads it for the last part of the path. It
        // also stays in place while the key's value is walked, which gives deeper duplicates their
        // full path.
        frame.current = key;
        if (!frame.keys.insert(key).second) {
            duplicatePath_ = Path();
            // Returning false ends the parse at once, so the first duplicate is the one reported.
            // Keys are compared within one object only; the same name in a sibling or nested
            // object has its own frame and is fine.
            return false;
        }
        return true;
    }
    bool end_object() {
        frames_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Value();
        frames_.push_back(Frame{false, {}, {}, 0});
        return true;
    }
    bool end_array() {
        frames_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    const std::optional<std::string>& duplicatePath() const { return duplicatePath_; }

private:
    // One open object or array. Objects use keys and current, arrays use elements; the stack of
    // frames from outermost to innermost spells the current path.
    struct Frame {
        bool isObject;
        std::set<std::string, std::less<>> keys;
        std::string current;
        std::size_t elements;
    };

    // Counts an element of the enclosing array.
    bool Value() {
        if (!frames_.empty() && !frames_.back().isObject) ++frames_.back().elements;
        return true;
    }
    // Joins the current key or index of each open frame. In {"a":[{"b":1,"b":2}]} the second b
    // finds the frames a, one counted element and b, which gives "/a/0/b". The subtraction cannot
    // underflow: a key is met inside an object, and each array around that object has already
    // counted the element that holds it.
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            path += '/';
            path += frame.isObject ? frame.current : std::to_string(frame.elements - 1);
        }
        return path;
    }

    std::vector<Frame> frames_;
    std::optional<std::string> duplicatePath_;
};

// The text is parsed twice: once for the value and its error message, once for duplicate keys. The
// order matters, since the finder's parse_error keeps no message and its result is not looked at.
// The returned value owns its data, so the text may be a temporary.
KVTJsonValue ParseDocument(std::string_view text, std::string_view name) {
    std::string error;
    auto parsed = KVT::Common::ParseJsonSafely(text, &error);
    if (!parsed) {
        throw RummyBotAssetError(std::string(name) + ": not valid JSON: " + error);
    }
    DuplicateKeyFinder finder;
    KVTJsonValue::sax_parse(text.begin(), text.end(), &finder);
    if (finder.duplicatePath()) {
        throw RummyBotAssetError(std::string(name) + ": " + *finder.duplicatePath() +
                                 ": this key is given twice");
    }
    return std::move(*parsed);
}

RummyBotRulesData::Toggle ReadToggle(const Node& node) {
    node.ExpectObject({"enabled", "likelihood"});
    // Braces evaluate from left to right, so the values must follow the member order of Toggle,
    // and a fault in "enabled" is reported before one in "likelihood".
    return {node.Field("enabled").Bool(), node.Field("likelihood").Int()};
}

RummyBotRulesData::Restriction ReadRestriction(const Node& node) {
    node.ExpectObject({"enabled", "value"});
    return {node.Field("enabled").Bool(), node.Field("value").Int()};
}

// Each field name stands twice, in the ExpectObject list and in a Field call, and the two must be
// changed together. A name only in the list would be accepted from a file and then ignored; a name
// only in a Field call could not be loaded at all, being "unknown" when given and "missing" when
// not.
RummyBotRulesData ReadRules(const Node& node) {
    RummyBotRulesData rules;
    node.ExpectObject({"checksDeadCards", "checksGaps", "checksTableGaps",
                       "closeToGoingOutThreshold", "deckSearchRules", "drawRules", "discardRules",
                       "tablePlayRules"});
    rules.checksDeadCards = ReadToggle(node.Field("checksDeadCards"));
    rules.checksGaps = ReadToggle(node.Field("checksGaps"));
    rules.checksTableGaps = ReadToggle(node.Field("checksTableGaps"));
    // A bare integer in the file, like botAggressivenessRatingMax further down; the object form
    // with "enabled" would be refused here.
    rules.closeToGoingOutThreshold = node.Field("closeToGoingOutThreshold").Int();

    const Node deck = node.Field("deckSearchRules");
    deck.ExpectObject({"allowDeckSearch", "cumulativeChancePerDraw"});
    auto& d = rules.deckSearchRules;
    d.allowDeckSearch = ReadToggle(deck.Field("allowDeckSearch"));
    d.cumulativeChancePerDraw = ReadRestriction(deck.Field("cumulativeChancePerDraw"));

    const Node draw = node.Field("drawRules");
    draw.ExpectObject({"mustIncreaseMeldedCards", "mustIncreaseNumOfMelds", "allowEqualSwapOfMelds",
                       "predictsNextDiscard", "connectCards", "connectCardsDiscardStackMax",
                       "connectCardsDeadwoodMin", "connectCardsRankMax",
                       "connectCardsMeldedCardsMin", "alwaysDrawJokers"});
    auto& r = rules.drawRules;
    r.mustIncreaseMeldedCards = ReadToggle(draw.Field("mustIncreaseMeldedCards"));
    r.mustIncreaseNumOfMelds = ReadToggle(draw.Field("mustIncreaseNumOfMelds"));
    r.allowEqualSwapOfMelds = ReadToggle(draw.Field("allowEqualSwapOfMelds"));
    r.predictsNextDiscard = ReadToggle(draw.Field("predictsNextDiscard"));
    r.connectCards = ReadToggle(draw.Field("connectCards"));
    r.connectCardsDiscardStackMax = ReadRestriction(draw.Field("connectCardsDiscardStackMax"));
    r.connectCardsDeadwoodMin = ReadRestriction(draw.Field("connectCardsDeadwoodMin"));
    r.connectCardsRankMax = ReadRestriction(draw.Field("connectCardsRankMax"));
    r.connectCardsMeldedCardsMin = ReadRestriction(draw.Field("connectCardsMeldedCardsMin"));
    r.alwaysDrawJokers = ReadToggle(draw.Field("alwaysDrawJokers"));

    const Node discard = node.Field("discardRules");
    discard.ExpectObject({"avoidPotentialMeldOpponent", "avoidPotentialDeadwoodDiffMax",
                          "avoidPotentialDiscardStackMax", "dontMeldOpponent", "dontLayoffOpponent",
                          "onlyDeadwood", "isolatedDuplicates", "isolatedCards",
                          "isolatedCardsRankMin", "isolatedCardsDiscardStackMax",
                          "isolatedCardsCheckTies", "speculate", "speculateCheckUnseen",
                          "speculateCheckTies", "aggrSpeculate", "aggrSpeculateDiscardStackMax",
                          "aggrSpeculateDeadwoodDiffMax", "canDiscardJokers",
                          "chanceToDiscardRandomly"});
    auto& c = rules.discardRules;
    c.avoidPotentialMeldOpponent = ReadToggle(discard.Field("avoidPotentialMeldOpponent"));
    c.avoidPotentialDeadwoodDiffMax =
        ReadRestriction(discard.Field("avoidPotentialDeadwoodDiffMax"));
    c.avoidPotentialDiscardStackMax =
        ReadRestriction(discard.Field("avoidPotentialDiscardStackMax"));
    c.dontMeldOpponent = ReadToggle(discard.Field("dontMeldOpponent"));
    c.dontLayoffOpponent = ReadToggle(discard.Field("dontLayoffOpponent"));
    c.onlyDeadwood = ReadToggle(discard.Field("onlyDeadwood"));
    c.isolatedDuplicates = ReadToggle(discard.Field("isolatedDuplicates"));
    c.isolatedCards = ReadToggle(discard.Field("isolatedCards"));
    c.isolatedCardsRankMin = ReadRestriction(discard.Field("isolatedCardsRankMin"));
    c.isolatedCardsDiscardStackMax = ReadRestriction(discard.Field("isolatedCardsDiscardStackMax"));
    c.isolatedCardsCheckTies = ReadToggle(discard.Field("isolatedCardsCheckTies"));
    c.speculate = ReadToggle(discard.Field("speculate"));
    c.speculateCheckUnseen = ReadToggle(discard.Field("speculateCheckUnseen"));
    c.speculateCheckTies = ReadToggle(discard.Field("speculateCheckTies"));
    c.aggrSpeculate = ReadToggle(discard.Field("aggrSpeculate"));
    c.aggrSpeculateDiscardStackMax = ReadRestriction(discard.Field("aggrSpeculateDiscardStackMax"));
    c.aggrSpeculateDeadwoodDiffMax = ReadRestriction(discard.Field("aggrSpeculateDeadwoodDiffMax"));
    c.canDiscardJokers = ReadToggle(discard.Field("canDiscardJokers"));
    c.chanceToDiscardRandomly = ReadToggle(discard.Field("chanceToDiscardRandomly"));

    const Node table = node.Field("tablePlayRules");
    table.ExpectObject({"canGoForRummy", "botAggressivenessRatingMax", "prioritizeJokerSwaps",
                        "turnsUntilCanMeldWithAJoker", "saveJokersForMelds",
                        "saveJokersForInflexibleMelds", "playJokersIfOpponentIsCloseToGoingOut",
                        "efficientJokerLayoffs"});
    auto& t = rules.tablePlayRules;
    t.canGoForRummy = ReadToggle(table.Field("canGoForRummy"));
    t.botAggressivenessRatingMax = table.Field("botAggressivenessRatingMax").Int();
    t.prioritizeJokerSwaps = ReadToggle(table.Field("prioritizeJokerSwaps"));
    t.turnsUntilCanMeldWithAJoker = ReadRestriction(table.Field("turnsUntilCanMeldWithAJoker"));
    t.saveJokersForMelds = ReadToggle(table.Field("saveJokersForMelds"));
    t.saveJokersForInflexibleMelds = ReadToggle(table.Field("saveJokersForInflexibleMelds"));
    t.playJokersIfOpponentIsCloseToGoingOut =
        ReadToggle(table.Field("playJokersIfOpponentIsCloseToGoingOut"));
    t.efficientJokerLayoffs = ReadToggle(table.Field("efficientJokerLayoffs"));
    return rules;
}

// Reads one parameter file. All three top-level fields are required, but seatWeights may be an
// empty array. Weights may be zero but not negative, and the field is fetched again for Fail so
// that the message carries its path.
RummyBotParametersObject ReadParametersObject(const Node& node) {
    node.ExpectObject({"weight", "seatWeights", "parameters"});
    RummyBotParametersObject object;
    object._weight = node.Field("weight").Int();
    if (object._weight < 0) node.Field("weight").Fail("a weight must not be negative");
    node.Field("seatWeights").ForEachElement([&](const Node& pair) {
        pair.ExpectObject({"seat", "weight"});
        TBX::Bots::TBXBotSeatIndexWeightPair entry(pair.Field("seat").Int(),
                                                   pair.Field("weight").Int());
        if (entry._weight < 0) pair.Field("weight").Fail("a weight must not be negative");
        object.seatWeights.Add(entry);
    });
    const Node parameters = node.Field("parameters");
    parameters.ExpectObject({"botName", "rules"});
    object.parameters.botName = parameters.Field("botName").String();
    // The rule table is built once and held through a shared pointer to const, so holders of that
    // pointer can share it without being able to change it for one another.
    object.parameters.rules =
        std::make_shared<const RummyBotRulesData>(ReadRules(parameters.Field("rules")));
    return object;
}

// Starts from a default-constructed object and overwrites just the fields that the file gives, so
// the defaults live in RummyDealHandFilters and not here.
RummyDealHandFilters ReadHandFilters(const Node& node) {
    RummyDealHandFilters f;
    node.ExpectObject(
        {"centralizedAmountOfCards", "percentLoweredByCardDiff", "restrictsMeldedCards",
         "restrictedMeldedCardsMax", "requiresDeadwoodScore", "requiredDeadwoodScoreMin",
         "requiresUnconnectedDeadwood", "requiredUnconnectedDeadwoodMin", "blocksJokers",
         "requiredJokerMax", "restrictsPredictedHand", "requiresHelpingOtherPlayer",
         "requiredHelpLosingStreak", "requiredHelpScoreIntensity", "requiredHelpRandomnessModifier",
         "requiredHelpConnectedCardsMin", "requiredHelpDeadwoodScoreMax"});
    auto readInt = [&](std::string_view key, std::int32_t& target) {
        // Leaving a field out keeps its default, but writing null does not: the Node exists and
        // Int refuses it.
        if (auto field = node.OptionalField(key)) target = field->Int();
    };
    auto readToggle = [&](std::string_view key, RummyBotRulesData::Toggle& target) {
        // A toggle can be left out as a whole but not in part; once present it needs both
        // "enabled" and "likelihood", because ReadToggle treats them as required.
        if (auto field = node.OptionalField(key)) target = ReadToggle(*field);
    };
    readInt("centralizedAmountOfCards", f.centralizedAmountOfCards);
    if (auto field = node.OptionalField("percentLoweredByCardDiff")) {
        f.percentLoweredByCardDiff = field->Float();
    }
    readToggle("restrictsMeldedCards", f.restrictsMeldedCards);
    readInt("restrictedMeldedCardsMax", f.restrictedMeldedCardsMax);
    readToggle("requiresDeadwoodScore", f.requiresDeadwoodScore);
    readInt("requiredDeadwoodScoreMin", f.requiredDeadwoodScoreMin);
    readToggle("requiresUnconnectedDeadwood", f.requiresUnconnectedDeadwood);
    readInt("requiredUnconnectedDeadwoodMin", f.requiredUnconnectedDeadwoodMin);
    readToggle("blocksJokers", f.blocksJokers);
    readInt("requiredJokerMax", f.requiredJokerMax);
    readToggle("restrictsPredictedHand", f.restrictsPredictedHand);
    readToggle("requiresHelpingOtherPlayer", f.requiresHelpingOtherPlayer);
    readInt("requiredHelpLosingStreak", f.requiredHelpLosingStreak);
    readInt("requiredHelpScoreIntensity", f.requiredHelpScoreIntensity);
    if (auto field = node.OptionalField("requiredHelpRandomnessModifier")) {
        f.requiredHelpRandomnessModifier = field->Float();
    }
    readInt("requiredHelpConnectedCardsMin", f.requiredHelpConnectedCardsMin);
    readInt("requiredHelpDeadwoodScoreMax", f.requiredHelpDeadwoodScoreMax);
    return f;
}

// A filter-set asset, none for null.
std::shared_ptr<const RummyDealFiltersObject> ReadFiltersObject(const Node& node) {
    // Null gives no object, whereas {} and {"filters": null} give an object whose filters member
    // keeps its default. Callers have to allow for both forms.
    if (node.IsNull()) return nullptr;
    node.ExpectObject({"filters"});
    auto object = std::make_shared<RummyDealFiltersObject>();
    if (auto field = node.OptionalField("filters"); field && !field->IsNull()) {
        field->ExpectObject({"name", "applyRulesToAllPlayers", "maximumRolls", "opponentRules"});
        RummyDealFilters filters;
        if (auto name = field->OptionalField("name")) filters.name = name->String();
        // Inside a given filter set, this flag and maximumRolls are required, while name and
        // opponentRules may be left out. Of the two optional ones, only opponentRules may also be
        // null.
        filters.applyRulesToAllPlayers = field->Field("applyRulesToAllPlayers").Bool();
        const Node rolls = field->Field("maximumRolls");
        filters.maximumRolls = rolls.Int();
        // Every roll deals a whole round: a mistyped large count would hold
        // up a deal for minutes.
        if (filters.maximumRolls > RummyDealFilters::MAX_ROLLS) {
            rolls.Fail("at most " + std::to_string(RummyDealFilters::MAX_ROLLS) +
                       " rolls are allowed");
        }
        if (auto rules = field->OptionalField("opponentRules"); rules && !rules->IsNull()) {
            filters.opponentRules = ReadHandFilters(*rules);
        }
        object->filters = std::move(filters);
    }
    return object;
}

// Each part is optional, so {} is a valid library with nothing set in it.
RummyDealFiltersLibraryObject ReadDealFiltersLibrary(const Node& node) {
    node.ExpectObject({"onlineDeals", "relaxedDeals", "hardDeals", "leaguesDealsByTier"});
    RummyDealFiltersLibraryObject library;
    if (auto field = node.OptionalField("onlineDeals"))
        library.onlineDeals = ReadFiltersObject(*field);
    if (auto field = node.OptionalField("relaxedDeals")) {
        library.relaxedDeals = ReadFiltersObject(*field);
    }
    if (auto field = node.OptionalField("hardDeals")) library.hardDeals = ReadFiltersObject(*field);
    if (auto field = node.OptionalField("leaguesDealsByTier")) {
        field->ForEachElement([&](const Node& entry) {
            // A null tier is stored as a null pointer and not skipped, so positions in the list
            // match positions in the file: [null, {}] gives two entries, the first of them empty.
            library.leaguesDealsByTier.push_back(ReadFiltersObject(entry));
        });
    }
    return library;
}

// A file named inside an asset: relative, inside the folder, no "..".
std::string CheckedReference(const Node& node) {
    std::string name = node.String();
    const std::filesystem::path path(name);
    // Joining a folder with an absolute path drops the folder, so such names are refused before
    // ReadText sees them. The root name test also catches a drive prefix such as "C:x.json", which
    // Windows does not count as absolute.
    if (name.empty() || path.is_absolute() || path.has_root_name()) {
        node.Fail("expected a file name relative to the assets folder");
    }
    for (const auto& part : path) {
        // Tested on the parts as written, before normalising, so "a/../b.json" is refused too
        // although it would end up inside the folder.
        if (part == "..") node.Fail("a file name must stay inside the assets folder");
    }
    return path.lexically_normal().generic_string();
}

}  // namespace

RummyBotAssetReader::RummyBotAssetReader(std::filesystem::path folder)
    : folder_(std::move(folder)) {}

// The error gives the file and the folder apart, which helps to tell a wrong folder from a wrong
// file name. There is no JSON path in it, because nothing has been parsed yet.
std::string RummyBotAssetReader::ReadText(std::string_view file) const {
    std::string text;
    if (!KVT::Platform::ReadWholeFile((folder_ / std::filesystem::path(file)).string(), text)
             .ok()) {
        throw RummyBotAssetError(std::string(file) + ": cannot be read from " +
                                 folder_.generic_string());
    }
    return text;
}

std::shared_ptr<const RummyBotParametersObject> RummyBotAssetReader::LoadParametersObject(
    std::string_view file) {
    // The normal form is the cache key, so different spellings of one path find the same entry. It
    // is also the name that messages show.
    const std::string key = std::filesystem::path(file).lexically_normal().generic_string();
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto object =
        std::make_shared<const RummyBotParametersObject>(ParseParametersObject(ReadText(key), key));
    // Reached only when reading and parsing succeeded; a file that failed leaves no entry and is
    // tried afresh on the next call. A stored entry is never dropped, so this reader does not
    // notice a file edited after its first load.
    cache_.emplace(key, object);
    return object;
}

// The lookup itself is not cached and is rebuilt on each call, but its entries come from the
// cache. A file that is both the default and in the list, or listed twice, appears as the same
// pointer.
std::shared_ptr<const RummyBotParametersLookupObject> RummyBotAssetReader::LoadParametersLookup(
    std::string_view file) {
    const std::string name(file);
    // Keep the document in a local variable: root and the Nodes made from it refer into it until
    // the function returns.
    const KVTJsonValue document = ParseDocument(ReadText(name), name);
    const Node root(document, name, "");
    root.ExpectObject({"defaultParameters", "allParameters"});
    auto lookup = std::make_shared<RummyBotParametersLookupObject>();
    lookup->defaultParameters =
        LoadParametersObject(CheckedReference(root.Field("defaultParameters")));
    root.Field("allParameters").ForEachElement([&](const Node& entry) {
        lookup->allParameters.push_back(LoadParametersObject(CheckedReference(entry)));
    });
    return lookup;
}

RummyBotDefinitionsLibrary RummyBotAssetReader::LoadDefinitions(std::string_view file) {
    const std::string name(file);
    const KVTJsonValue document = ParseDocument(ReadText(name), name);
    const Node root(document, name, "");
    root.ExpectObject({"allBotParametersLookup", "playerHintsDefinition", "normalBotDefinitions",
                       "hardBotDefinitions"});
    RummyBotDefinitionsLibrary library;
    library.allBotParametersLookup =
        LoadParametersLookup(CheckedReference(root.Field("allBotParametersLookup")));

    // Declared outside the lambda so that ids are unique across the player hints definition and
    // both difficulty lists together, not just within one list.
    std::set<std::int32_t> ids;
    auto readDefinition = [&](const Node& node) {
        node.ExpectObject({"uniqueID", "avatarSpriteId", "botParams"});
        auto definition = std::make_shared<RummyBotDefinition>();
        definition->uniqueID = node.Field("uniqueID").Int();
        // An insertion that adds nothing means the id was seen before. The hints definition is
        // read first, then the normal and the hard list, so the error names the later of the two
        // users.
        if (!ids.insert(definition->uniqueID).second) {
            node.Field("uniqueID").Fail("this unique id is already used by another definition");
        }
        definition->avatarSpriteId = node.Field("avatarSpriteId").Int();
        definition->botParams = LoadParametersObject(CheckedReference(node.Field("botParams")));
        return std::shared_ptr<const RummyBotDefinition>(std::move(definition));
    };
    auto readList = [&](const Node& node, auto& list) {
        node.ForEachElement([&](const Node& entry) { list.push_back(readDefinition(entry)); });
        // Checked after the whole list is read, so a broken entry is reported before a list that
        // is too short.
        if (list.size() < RummyBotDefinitionsLibrary::MIN_DEFINITIONS_PER_DIFFICULTY) {
            node.Fail("each difficulty needs at least three definitions");
        }
    };
    library.playerHintsDefinition = readDefinition(root.Field("playerHintsDefinition"));
    readList(root.Field("normalBotDefinitions"), library.normalBotDefinitions);
    readList(root.Field("hardBotDefinitions"), library.hardBotDefinitions);
    return library;
}

// Nothing is cached here: each call reads the file again and returns a new object.
std::shared_ptr<const RummyDealFiltersLibraryObject> RummyBotAssetReader::LoadDealFiltersLibrary(
    std::string_view file) {
    const std::string name(file);
    return std::make_shared<const RummyDealFiltersLibraryObject>(
        ParseDealFiltersLibrary(ReadText(name), name));
}

RummyBotRulesData RummyBotAssetReader::ParseRulesData(std::string_view text,
                                                      std::string_view name) {
    const KVTJsonValue document = ParseDocument(text, name);
    // The Node refers to the local document, which is fine because the result holds its own copies
    // and keeps nothing that points into the JSON. The empty path marks the root; the two parsers
    // below work the same way.
    return ReadRules(Node(document, std::string(name), ""));
}

RummyBotParametersObject RummyBotAssetReader::ParseParametersObject(std::string_view text,
                                                                    std::string_view name) {
    const KVTJsonValue document = ParseDocument(text, name);
    return ReadParametersObject(Node(document, std::string(name), ""));
}

RummyDealFiltersLibraryObject RummyBotAssetReader::ParseDealFiltersLibrary(std::string_view text,
                                                                           std::string_view name) {
    const KVTJsonValue document = ParseDocument(text, name);
    return ReadDealFiltersLibrary(Node(document, std::string(name), ""));
}

}  // namespace Rummy::Bots
