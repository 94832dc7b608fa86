#pragma once
// The two texts of the localization service that the model's card texts use:
// a game text by key, and the written-out word of a number. The app installs
// its localization through SetCurrent; until then an English stand-in answers,
// so the model runs and tests without the content layer.
#include <memory>
#include <string>
#include <string_view>

namespace KVT::Model {

class KVTModelLocalization {
public:
    virtual ~KVTModelLocalization() = default;

    // The translated text of a key (the stand-in knows "JOKER"; other keys
    // come back as the key itself).
    virtual std::string Get(std::string_view key) const = 0;
    // The written-out word for 0 to 20 (lower-cased on request), otherwise the
    // number's digits.
    virtual std::string GetWrittenOutFormForInt(int number, bool toLowerCase,
                                                bool forceEnglish) const = 0;

    static const KVTModelLocalization& Current();
    // Installs a localization; null restores the English stand-in.
    static void SetCurrent(std::shared_ptr<const KVTModelLocalization> localization);
};

}  // namespace KVT::Model
