/*
 * Holds one localization for the whole process and answers with built-in English card words while
 * none is installed. The choice is made anew on each call of Current, and SetCurrent may destroy
 * the previous object, so the reference must not be kept across it.
 */
#include "game/base/data/services/KVTILocalization.h"

#include <utility>

namespace KVT::Localization {
namespace {

class EnglishStandIn final : public KVTILocalization {
public:
    std::string Translate(LocKey::KVT key) const override {
        switch (key) {
            case LocKey::KVT::CARD_SUIT_SPADES:
                return "Spades";
            case LocKey::KVT::CARD_SUIT_DIAMONDS:
                return "Diamonds";
            case LocKey::KVT::CARD_SUIT_CLUBS:
                return "Clubs";
            case LocKey::KVT::CARD_SUIT_HEARTS:
                return "Hearts";
            case LocKey::KVT::ACE:
                return "Ace";
            case LocKey::KVT::JACK:
                return "Jack";
            case LocKey::KVT::QUEEN:
                return "Queen";
            case LocKey::KVT::KING:
                return "King";
            case LocKey::KVT::INVALID_KEY:
                return "";
            default:
                break;
        }
        // The keys RANK_2 to RANK_10 are consecutive, so RANK_7 lies 5 after RANK_2 and gives "7".
        // A key added outside that run needs its own case above.
        const auto n = static_cast<int>(key) - static_cast<int>(LocKey::KVT::RANK_2) + 2;
        return std::to_string(n);
    }
};

// A function-local static is built on first use, so initialization order between source files does
// not matter.
std::shared_ptr<const KVTILocalization>& Installed() {
    static std::shared_ptr<const KVTILocalization> installed;
    return installed;
}

}  // namespace

const KVTILocalization& KVTILocalization::Current() {
    static const EnglishStandIn standIn;
    const auto& installed = Installed();
    return installed ? *installed : standIn;
}

void KVTILocalization::SetCurrent(std::shared_ptr<const KVTILocalization> localization) {
    Installed() = std::move(localization);
}

}  // namespace KVT::Localization
