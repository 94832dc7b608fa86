/*
 * Holds one process-wide localization in a function-local static. Current() answers from it, or
 * from the built-in English texts while none is installed.
 */
#include "game/model/services/KVTModelLocalization.h"

#include <array>
#include <cctype>

namespace KVT::Model {
namespace {

class EnglishStandIn final : public KVTModelLocalization {
public:
    std::string Get(std::string_view key) const override {
        if (key == "JOKER") return "Joker";
        return std::string(key);
    }

    // The last argument has no name because the words are English either way.
    std::string GetWrittenOutFormForInt(int number, bool toLowerCase, bool) const override {
        static constexpr std::array<std::string_view, 21> kWords = {
            "Zero",     "One",     "Two",     "Three",     "Four",     "Five",     "Six",
            "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen",
            "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
        // Keeps the index inside the 21 words: 20 gives "Twenty", while 21 comes back as "21" and
        // -1 as "-1".
        if (number < 0 || number > 20) return std::to_string(number);
        std::string word(kWords[static_cast<std::size_t>(number)]);
        if (toLowerCase) {
            // std::tolower is undefined for negative values other than EOF, hence the cast to
            // unsigned char.
            for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return word;
    }
};

std::shared_ptr<const KVTModelLocalization>& Installed() {
    static std::shared_ptr<const KVTModelLocalization> current;
    return current;
}

}  // namespace

const KVTModelLocalization& KVTModelLocalization::Current() {
    static const EnglishStandIn standIn;
    // The caller only borrows the result: a later SetCurrent may release the installed object.
    const auto& installed = Installed();
    return installed ? *installed : standIn;
}

void KVTModelLocalization::SetCurrent(std::shared_ptr<const KVTModelLocalization> localization) {
    Installed() = std::move(localization);
}

}  // namespace KVT::Model
