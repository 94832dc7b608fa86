#pragma once
// The part of the localization service that card texts use: the translated
// text of a framework key. The content layer installs the app's localization
// through SetCurrent; until then an English stand-in answers, so the card
// vocabulary runs and tests without string tables.
#include <cstdint>
#include <memory>
#include <string>

namespace KVT::Localization {

struct LocKey {
    // The framework's key table (only the keys the card-game base reads).
    enum class KVT : std::int32_t {
        INVALID_KEY = 0,
        CARD_SUIT_SPADES,
        CARD_SUIT_DIAMONDS,
        CARD_SUIT_CLUBS,
        CARD_SUIT_HEARTS,
        ACE,
        RANK_2,
        RANK_3,
        RANK_4,
        RANK_5,
        RANK_6,
        RANK_7,
        RANK_8,
        RANK_9,
        RANK_10,
        JACK,
        QUEEN,
        KING,
    };
};

class KVTILocalization {
public:
    virtual ~KVTILocalization() = default;

    // The text in the current language, else the English text, else empty.
    virtual std::string Translate(LocKey::KVT key) const = 0;

    static std::string GetTranslatedValue(LocKey::KVT key) { return Current().Translate(key); }

    static const KVTILocalization& Current();
    // Installs a localization; null restores the English stand-in.
    static void SetCurrent(std::shared_ptr<const KVTILocalization> localization);
};

}  // namespace KVT::Localization
