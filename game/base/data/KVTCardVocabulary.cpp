/*
 * Supplies the card rules and texts that labels are built from. The small lookups (colour, rank
 * text, sprite name) are combined by the Format functions into rich-text tags, while the localized
 * names go through a key and then the translation service. The functions keep no state, and a rank
 * or suit outside the standard deck falls to a default such as an empty text, INVALID_KEY or
 * black.
 */
#include "game/base/data/KVTCardVocabulary.h"

#include <cmath>

#include "foundations/util/KVTTextFormat.h"
#include "platform/log/KVTEngineLog.h"

namespace KVT::Card {

using Localization::KVTILocalization;
using Localization::LocKey;

KVTCardSuitColor GetSuitColor(KVTCardSuit suit) {
    switch (suit) {
        case KVTCardSuit::Spades:
        case KVTCardSuit::Clubs:
            return KVTCardSuitColor::Black;
        case KVTCardSuit::Diamonds:
        case KVTCardSuit::Hearts:
            return KVTCardSuitColor::Red;
        default:
            return KVTCardSuitColor::None;
    }
}

// Unlike GetSuitColor this has no None result, so the label functions below get a drawable colour
// for any suit.
KVTCardSuitColor GetStandardColorForSuit(KVTCardSuit suit) {
    return (suit == KVTCardSuit::Diamonds || suit == KVTCardSuit::Hearts) ? KVTCardSuitColor::Red
                                                                          : KVTCardSuitColor::Black;
}

std::int32_t CompareCards(KVTCardSuit suit, KVTCardRank rank, KVTCardSuit otherSuit,
                          KVTCardRank otherRank) {
    // The factor 14 exceeds the largest rank difference from None to King (13), so the suit
    // decides first: king of spades against ace of diamonds is -14 + 12 = -2, and spades stay in
    // front. The result is a signed distance, so callers should test its sign and not expect -1 or
    // 1.
    return (static_cast<std::int32_t>(suit) - static_cast<std::int32_t>(otherSuit)) * 14 +
           (static_cast<std::int32_t>(rank) - static_cast<std::int32_t>(otherRank));
}

LocKey::KVT GetLocKeyForCardSuit(KVTCardSuit suit) {
    switch (suit) {
        case KVTCardSuit::Spades:
            return LocKey::KVT::CARD_SUIT_SPADES;
        case KVTCardSuit::Diamonds:
            return LocKey::KVT::CARD_SUIT_DIAMONDS;
        case KVTCardSuit::Clubs:
            return LocKey::KVT::CARD_SUIT_CLUBS;
        case KVTCardSuit::Hearts:
            return LocKey::KVT::CARD_SUIT_HEARTS;
        default:
            return LocKey::KVT::INVALID_KEY;
    }
}

std::string GetCardSuitName(KVTCardSuit suit) {
    // There is no fallback here as there is for ranks: a suit without a key passes INVALID_KEY on
    // to the translation.
    return KVTILocalization::GetTranslatedValue(GetLocKeyForCardSuit(suit));
}

LocKey::KVT GetLocKeyForCardRank(KVTCardRank rank) {
    const auto r = static_cast<std::int32_t>(rank);
    if (rank == KVTCardRank::Ace) return LocKey::KVT::ACE;
    if (r >= 2 && r <= 10) {
        // Relies on the keys for two to ten being numbered consecutively from RANK_2: seven gives
        // RANK_2 + 5. Inserting a key among them would shift the names of the ranks after it.
        return static_cast<LocKey::KVT>(static_cast<std::int32_t>(LocKey::KVT::RANK_2) + r - 2);
    }
    if (rank == KVTCardRank::Jack) return LocKey::KVT::JACK;
    if (rank == KVTCardRank::Queen) return LocKey::KVT::QUEEN;
    if (rank == KVTCardRank::King) return LocKey::KVT::KING;
    return LocKey::KVT::INVALID_KEY;
}

std::string GetCardRankName(KVTCardRank rank) {
    const LocKey::KVT key = GetLocKeyForCardRank(rank);
    if (key == LocKey::KVT::INVALID_KEY) {
        Platform::EngineLogWarning("Unable to convert card rank to localized key: " +
                                   GetRankName(rank));
        return std::to_string(static_cast<std::int32_t>(rank));
    }
    return KVTILocalization::GetTranslatedValue(key);
}

std::string GetCardRankCardText(KVTCardRank rank) {
    static constexpr const char* kTexts[] = {"A", "2", "3",  "4", "5", "6", "7",
                                             "8", "9", "10", "J", "Q", "K"};
    const auto r = static_cast<std::int32_t>(rank);
    // The table starts at the ace, hence r - 1: the queen, 12, reads index 11. The range test must
    // come first, since None would read index -1.
    return (r >= 1 && r <= 13) ? kTexts[r - 1] : "";
}

std::string GetCardSuitSymbol(KVTCardSuit suit) {
    switch (suit) {
        case KVTCardSuit::Spades:
            return "\u2660";
        case KVTCardSuit::Diamonds:
            return "\u2666";
        case KVTCardSuit::Clubs:
            return "\u2663";
        case KVTCardSuit::Hearts:
            return "\u2665";
        default:
            return "";
    }
}

// These names are lookup keys inside sprite tags, so they stay untranslated, unlike
// GetCardSuitName, and have to match the names in the sprite assets.
std::string GetCardSuitTMPSpriteName(KVTCardSuit suit) {
    switch (suit) {
        case KVTCardSuit::Spades:
            return "Spades";
        case KVTCardSuit::Diamonds:
            return "Diamonds";
        case KVTCardSuit::Clubs:
            return "Clubs";
        case KVTCardSuit::Hearts:
            return "Hearts";
        default:
            return "";
    }
}

std::string GetCardSuitColorTMPColor(KVTCardSuitColor color) {
    return color == KVTCardSuitColor::Red ? "#FF0016" : "#050606";
}

std::string FormatCardToTMPLabel(KVTCardSuit suit, KVTCardRank rank, bool colorize) {
    if (colorize) {
        // The colour is used twice, once for the rank text and once as the sprite's own attribute.
        // The queen of hearts gives <color=#FF0016>Q<sprite name="Hearts" color=#FF0016></color>.
        return Common::Format("<color={0}>{1}<sprite name=\"{2}\" color={0}></color>",
                              GetCardSuitColorTMPColor(GetStandardColorForSuit(suit)),
                              GetCardRankCardText(rank), GetCardSuitTMPSpriteName(suit));
    }
    // Without a colour tag the rank takes whatever colour the surrounding label has.
    return Common::Format("{0}<sprite name=\"{1}\">", GetCardRankCardText(rank),
                          GetCardSuitTMPSpriteName(suit));
}

std::string FormatSuitToTMPLabel(KVTCardSuit suit) {
    return Common::Format("<sprite name=\"{0}\" color={1}>", GetCardSuitTMPSpriteName(suit),
                          GetCardSuitColorTMPColor(GetStandardColorForSuit(suit)));
}

std::string FormatSuitToOutlinedTMPLabel(KVTCardSuit suit) {
    // Names a particular sprite asset and sets no colour attribute, so the suit's look comes from
    // that asset; the gold variant below differs in the asset alone.
    return Common::Format("<sprite=\"FontSuits2Color\" name=\"{0}\">",
                          GetCardSuitTMPSpriteName(suit));
}

std::string FormatSuitToGoldTMPLabel(KVTCardSuit suit) {
    return Common::Format("<sprite=\"FontSuitsGold\" name=\"{0}\">",
                          GetCardSuitTMPSpriteName(suit));
}

std::string ToSimpleString(KVTCardRank rank, KVTCardSuit suit) {
    static constexpr const char* kLetters[] = {"S", "D", "C", "H"};
    const auto s = static_cast<std::int32_t>(suit);
    // The ten of clubs gives "10C", so the text can be three characters long and is not the
    // two-character deal code, which would be "T3".
    return GetCardRankCardText(rank) + ((s >= 1 && s <= 4) ? kLetters[s - 1] : "");
}

float NormalizeRotationZ(float degrees) {
    // fmod keeps the sign of its first argument, so the angle is negated before the call: -90
    // gives 270 and -450 gives 270 too. A negative whole turn such as -360 gives 360, whereas 360
    // itself gives 0 in the next branch.
    if (degrees < 0.0f) return 360.0f - std::fmod(-degrees, 360.0f);
    if (degrees >= 360.0f) return std::fmod(degrees, 360.0f);
    return degrees;
}

}  // namespace KVT::Card
