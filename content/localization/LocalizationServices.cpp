/*
 * Connects two lower-layer interfaces to KVTLocalization through small adapters. Card texts arrive
 * as enum values and are mapped one by one, while device texts arrive as key names and are hashed
 * to raw values. Both then go through the same translation lookup, so they follow the current
 * language. The constructor installs the adapters and the destructor withdraws them, so an
 * instance has to live as long as those texts are needed.
 */
#include "content/localization/LocalizationServices.h"

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "game/base/data/services/KVTILocalization.h"

namespace KVT::Content {
namespace {

using CardKey = ::KVT::Localization::LocKey::KVT;

// The card vocabulary's keys are the framework keys of the same names.
LocKey::KVT ForCard(CardKey key) {
    // There is no default case: a key added to the card vocabulary needs its own line here, or it
    // falls through to INVALID_KEY and shows as empty text.
    switch (key) {
        case CardKey::CARD_SUIT_SPADES:
            return LocKey::KVT::CARD_SUIT_SPADES;
        case CardKey::CARD_SUIT_DIAMONDS:
            return LocKey::KVT::CARD_SUIT_DIAMONDS;
        case CardKey::CARD_SUIT_CLUBS:
            return LocKey::KVT::CARD_SUIT_CLUBS;
        case CardKey::CARD_SUIT_HEARTS:
            return LocKey::KVT::CARD_SUIT_HEARTS;
        case CardKey::ACE:
            return LocKey::KVT::ACE;
        case CardKey::RANK_2:
            return LocKey::KVT::RANK_2;
        case CardKey::RANK_3:
            return LocKey::KVT::RANK_3;
        case CardKey::RANK_4:
            return LocKey::KVT::RANK_4;
        case CardKey::RANK_5:
            return LocKey::KVT::RANK_5;
        case CardKey::RANK_6:
            return LocKey::KVT::RANK_6;
        case CardKey::RANK_7:
            return LocKey::KVT::RANK_7;
        case CardKey::RANK_8:
            return LocKey::KVT::RANK_8;
        case CardKey::RANK_9:
            return LocKey::KVT::RANK_9;
        case CardKey::RANK_10:
            return LocKey::KVT::RANK_10;
        case CardKey::JACK:
            return LocKey::KVT::JACK;
        case CardKey::QUEEN:
            return LocKey::KVT::QUEEN;
        case CardKey::KING:
            return LocKey::KVT::KING;
        case CardKey::INVALID_KEY:
            break;
    }
    return LocKey::KVT::INVALID_KEY;
}

class CardTexts final : public ::KVT::Localization::KVTILocalization {
public:
    std::string Translate(CardKey key) const override {
        const LocKey::KVT k = ForCard(key);
        // An unmapped key gives empty text at once, without a lookup.
        return k == LocKey::KVT::INVALID_KEY ? std::string()
                                             : Content::KVTLocalization::GetTranslatedValue(k);
    }
};

}  // namespace

class LocalizationServices::DeviceTexts final : public Common::KVTILocalizationTexts {
public:
    std::string GetTranslatedValue(std::string_view frameworkKey) const override {
        // A name is hashed without any check, so a misspelt one still yields a number. The
        // membership test turns such a number into empty text before it reaches the translation
        // lookup.
        const std::int32_t value = HashLocKeyName(LocKey::Type::KVT, frameworkKey);
        if (!IsLocKeyMember(LocKey::Type::KVT, value)) return {};
        return KVTLocalization::GetTranslatedValue(value, LocKey::Type::KVT);
    }
    std::string CurrentLoadedLanguage() const override {
        return KVTLocalization::currentLoadedLanguage();
    }
};

LocalizationServices::LocalizationServices() : deviceTexts_(std::make_unique<DeviceTexts>()) {
    ::KVT::Localization::KVTILocalization::SetCurrent(std::make_shared<CardTexts>());
    // The interface gets a bare pointer while deviceTexts_ keeps ownership, so the pointer is good
    // only while this object lives.
    Common::KVTILocalizationTexts::SetInstance(deviceTexts_.get());
}

LocalizationServices::~LocalizationServices() {
    // Withdraws the device texts only if they are still the installed ones, so an instance set
    // later by someone else stays. This runs before deviceTexts_ is destroyed, so the interface is
    // not left pointing at freed memory.
    if (Common::KVTILocalizationTexts::Instance() == deviceTexts_.get())
        Common::KVTILocalizationTexts::SetInstance(nullptr);
    ::KVT::Localization::KVTILocalization::SetCurrent(nullptr);
}

}  // namespace KVT::Content
