/*
 * One static table ties each hint's JSON name to its member and its built-in key; the defaults,
 * the listing and the JSON reader all walk that table. Loading starts from the built-in entries,
 * lays the asset's entries over a copy and commits the copy once every entry has passed. An entry
 * holds the key's name rather than the text, which is looked up at each request, so a language
 * change needs no reload.
 */
#include "game/talk/hints/RummyHintLibrary.h"

#include <array>

#include <nlohmann/json.hpp>

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/prefs/KVTFileIO.h"

namespace Rummy::Talk {

using KVT::Content::KVTLocalization;
using KVT::Content::LocKey;

std::string RummyHint::localizedText() const {
    std::string text;
    KVTLocalization::TryGetStringFromLoc(hintText, text, false);
    return text;
}

std::string RummyHint::Format(const std::vector<std::string>& values) const {
    const std::string text = localizedText();
    // Without values the text comes back unformatted, so a placeholder such as {0} stays visible
    // in it.
    if (values.empty()) return text;
    return KVT::Extensions::SafeFormat(text, std::span<const std::string>(values));
}

namespace {

// One row of the table. Exactly one of the two member pointers is set: a pointer to a
// RummyFTUEHint member does not convert to a pointer to a RummyHint member, so the tutorial
// entries need their own column, and that column also tells Read which entries may carry an id.
struct HintSlot {
    std::string_view name;
    RummyHint RummyHintLibrary::*hint = nullptr;
    RummyFTUEHint RummyHintLibrary::*tutorial = nullptr;
    const char* key;
};

using L = RummyHintLibrary;
// The entry's name is the member's name turned into text, so renaming a member also renames the
// entry the JSON asset has to use.
#define HINT(n, k)            \
    HintSlot {                \
#n, &L::n, nullptr, k \
    }
#define TUTORIAL(n, k)        \
    HintSlot {                \
#n, nullptr, &L::n, k \
    }
// The size is written out and must change with the rows: a row too many does not compile, while a
// row too few leaves an empty slot at the end with both member pointers null, which EntryOf would
// then follow.
const std::array<HintSlot, 44> kHintSlots = {{
    HINT(playMeld, "HINT_PLAY_MELD"),
    HINT(layoff, "HINT_LAYOFF_CARD"),
    HINT(swapJoker, "HINT_JOKER_SWAP"),
    TUTORIAL(completeARun, "HINT_FTUE_COMPLETE_MELD_RUN"),
    TUTORIAL(completeASet, "HINT_FTUE_COMPLETE_MELD_SET"),
    TUTORIAL(discardForTheFirstTime, "HINT_FTUE_DISCARD_TO_END_TURN"),
    TUTORIAL(drawForTheFirstTime, "HINT_FTUE_DRAW_FIRST"),
    TUTORIAL(discardDisconnectedCards, "HINT_FTUE_DISCARD_DISCONNECTED_CARDS"),
    TUTORIAL(discardDuplicatedCards, "HINT_FTUE_DISCARD_DUPLICATE_CARDS"),
    TUTORIAL(jokerInHand, "HINT_FIRST_JOKER_IN_HAND"),
    TUTORIAL(firstMeld, "HINT_FTUE_FIRST_MELD_PLAY"),
    TUTORIAL(firstOpponentMeld, "HINT_FTUE_OPPONENT_PLAYS_FIRST_MELD"),
    TUTORIAL(opponentHasOneCard, "HINT_FTUE_OPPONENT_HAS_ONE_CARD"),
    TUTORIAL(opponentTakesPlayerDiscardedCard, "HINT_FTUE_OPPONENT_TOOK_PLAYER_DISCARDED_CARD"),
    TUTORIAL(firstPossibleJokerSwap, "HINT_FTUE_FIRST_JOKER_SWAP"),
    TUTORIAL(secondPossibleJokerSwap, "HINT_FTUE_SECOND_JOKER_SWAP"),
    TUTORIAL(jokerSwapExplanation, "HINT_FTUE_AFTER_JOKER_SWAP"),
    TUTORIAL(firstLayoff, "HINT_FTUE_FIRST_LAYOFF"),
    TUTORIAL(secondLayoff, "HINT_FTUE_SECOND_LAYOFF"),
    TUTORIAL(goOutViaSingleMeld, "HINT_FTUE_GO_OUT_VIA_SINGLE_MELD"),
    TUTORIAL(firstInvalidDraw, "HINT_FTUE_FIRST_INVALID_DRAW"),
    TUTORIAL(multipleTurnsHoldingUnplayedMeld, "HINT_FTUE_HOLDING_OLD_MELD"),
    TUTORIAL(picksUpUselessDiscardPile, "HINT_FTUE_PICK_UP_USELESS_DISCARD_PILE"),
    TUTORIAL(betterMeldCanBeMadeWithDrawnCardDueToJoker,
             "HINT_FTUE_BETTER_MELD_CAN_BE_MADE_WITH_DRAWN"),
    HINT(discardWrongPhase, "HINT_DISCARD_DRAW_PHASE"),
    HINT(drawWrongPhase, "HINT_DRAW_DISCARD_PHASE"),
    HINT(discardDiscardCardDrawnThisTurn, "HINT_DISCARDING_DISCARD_CARD_DRAWN_THIS_TURN"),
    HINT(layoffAmbiguousLayoff, "HINT_LAYOFF_AMBIGUOUS_LAYOFF"),
    HINT(layoffAmbiguousJokerSwap, "HINT_JOKER_SWAP_AMBIGUOUS_SWAP"),
    HINT(discardHoldingStolenJoker, "HINT_DISCARD_HOLDING_STOLEN_JOKER"),
    HINT(noMovesAvailableHoldingStoleJoker, "HINT_PLAY_PHASE_NO_MOVES_PLAY_SWAPPED_JOKER"),
    HINT(layoffNotYetAvailable, "HINT_LAYOFF_NOT_YET_AVAILABLE"),
    HINT(clickTheGoOutButton, "HINT_PLAY_PHASE_WRONG_GO_OUT"),
    HINT(clickTheRummyButton, "HINT_PLAY_PHASE_WRONG_GO_RUMMY"),
    HINT(playSwappedJoker, "HINT_PLAY_PHASE_PLAY_SWAPPED_JOKER"),
    HINT(takeCard, "HINT_TAKE_CARD"),
    HINT(draw, "HINT_DRAW_CARD"),
    HINT(discard, "HINT_DISCARD"),
    HINT(playPhaseSuggestJokerSwap, "HINT_PLAY_PHASE_SUGGEST_JOKER_SWAP"),
    HINT(playPhaseSuggestPlayMeld, "HINT_PLAY_PHASE_SUGGEST_PLAY_MELD"),
    HINT(playPhaseSuggestLayoff, "HINT_PLAY_PHASE_SUGGEST_LAYOFF"),
    HINT(playPhaseSuggestGoOut, "HINT_PLAY_PHASE_SUGGEST_GO_OUT"),
    HINT(reorganizeHandSet, "HINT_REORGANIZE_HAND_SET"),
    HINT(reorganizeHandRun, "HINT_REORGANIZE_HAND_RUN"),
}};
#undef HINT
#undef TUTORIAL

// Gives the shared base part of either kind; code that needs the id or the rounds goes through
// slot.tutorial itself.
RummyHint& EntryOf(L& library, const HintSlot& slot) {
    return slot.hint ? library.*(slot.hint) : library.*(slot.tutorial);
}

// The name is hashed first, and the hash is what gets tested for membership in the game key set.
bool IsGameKey(const std::string& name) {
    using KVT::Content::HashLocKeyName;
    using KVT::Content::IsLocKeyMember;
    return IsLocKeyMember(LocKey::Type::Game, HashLocKeyName(LocKey::Type::Game, name));
}

}  // namespace

RummyHintLibrary RummyHintLibrary::Default() {
    RummyHintLibrary library;
    // Only the key is set here, so a built-in tutorial entry keeps an empty ID and 0 required
    // rounds until an asset supplies them.
    for (const HintSlot& slot : kHintSlots) EntryOf(library, slot).hintText = slot.key;
    return library;
}

// The pointers lead into this library's own members, so they are good for as long as the library
// lives and stays in place. The const_cast serves EntryOf's signature; nothing is written.
std::vector<std::pair<std::string_view, const RummyHint*>> RummyHintLibrary::Entries() const {
    std::vector<std::pair<std::string_view, const RummyHint*>> all;
    for (const HintSlot& slot : kHintSlots)
        all.emplace_back(slot.name, &EntryOf(const_cast<L&>(*this), slot));
    return all;
}

std::string RummyHintLibrary::Read(const nlohmann::json& doc, std::string_view fileName,
                                   RummyHintLibrary& library) {
    const std::string file(fileName);
    const auto entries = doc.is_object() ? doc.find("entries") : doc.end();
    if (!doc.is_object() || entries == doc.end() || !entries->is_object())
        return file + ": /entries: expected an object of hint entries";
    // Work goes on in a copy: an error in the third entry leaves the caller's library as it was,
    // without the first two. Entries the document does not name keep the values the library came
    // with.
    RummyHintLibrary read = library;
    for (const auto& [name, value] : entries->items()) {
        const std::string path = file + ": /entries/" + name;
        const HintSlot* slot = nullptr;
        for (const HintSlot& s : kHintSlots) {
            if (s.name == name) slot = &s;
        }
        if (slot == nullptr) return path + ": no hint of that name";
        if (!value.is_object()) return path + ": expected an object";
        const auto key = value.find("key");
        if (key == value.end() || !key->is_string() || !IsGameKey(key->get<std::string>()))
            return path + "/key: expected a game text key";
        EntryOf(read, *slot).hintText = key->get<std::string>();
        // An id or a round count that is left out keeps its earlier value; on a plain hint either
        // one is an error rather than being ignored.
        if (slot->tutorial) {
            RummyFTUEHint& t = read.*(slot->tutorial);
            if (const auto id = value.find("id"); id != value.end()) {
                if (!id->is_string() || id->get<std::string>().find(' ') != std::string::npos)
                    return path + "/id: expected a text without spaces";
                t.ID = id->get<std::string>();
            }
            if (const auto m = value.find("minRoundsRequired"); m != value.end()) {
                // The upper limit makes the later cast to 32 bits lossless. 3 is taken, while 3.0
                // (a floating-point number to the parser), -1 and 1000001 are refused.
                if (!m->is_number_integer() || m->get<std::int64_t>() < 0 ||
                    m->get<std::int64_t>() > 1000000)
                    return path + "/minRoundsRequired: expected a whole number from 0";
                t.minRoundsRequired = static_cast<std::int32_t>(m->get<std::int64_t>());
            }
        } else if (value.contains("id") || value.contains("minRoundsRequired")) {
            return path + ": only tutorial hints carry an id and rounds";
        }
    }
    library = std::move(read);
    return {};
}

RummyHintLibrary RummyHintLibrary::LoadOrDefault(const std::string& path) {
    RummyHintLibrary library = Default();
    std::string text;
    const bool read = KVT::Platform::ReadWholeFile(path, text).ok();
    // With exceptions switched off a malformed text gives a discarded value instead of a throw. A
    // failed file read may reach this parse too, which is why the chain below tests the read first
    // and reports the real cause.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::string error = !read                ? path + ": cannot be read"
                        : doc.is_discarded() ? path + ": not a JSON document"
                                             : Read(doc, path, library);
    if (!error.empty()) {
        KVT::Common::KVTLogger::LogError(error + "; the built-in hints serve");
        return Default();
    }
    return library;
}

}  // namespace Rummy::Talk
