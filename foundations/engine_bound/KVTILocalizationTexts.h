#pragma once
// What the device helpers use of the localization: texts of the framework's
// key table in the current language, and the code of the loaded language.
#include <string>
#include <string_view>

#include "foundations/engine_bound/KVTNeighbourInstance.h"

namespace KVT::Common {

class KVTILocalizationTexts : public KVTNeighbourInstance<KVTILocalizationTexts> {
public:
    virtual ~KVTILocalizationTexts() = default;
    // The text of a framework key named as in its key table
    // ("SEND_MAIL_CHOOSER_TITLE"); the English text or empty when missing.
    virtual std::string GetTranslatedValue(std::string_view frameworkKey) const = 0;
    // The code of the language whose string table is loaded ("EN").
    virtual std::string CurrentLoadedLanguage() const = 0;
};

}  // namespace KVT::Common
