/*
 * Looks up framework texts through the registered localization and fills their placeholders with
 * numbers.
 */
#include "events/framework/KVTEventTexts.h"

#include <vector>

#include "foundations/engine_bound/KVTILocalizationTexts.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Events {

std::string KVTEventTexts::Get(std::string_view frameworkKey) {
    const auto* texts = Common::KVTILocalizationTexts::Instance();
    return texts ? texts->GetTranslatedValue(frameworkKey) : std::string();
}

// The numbers become decimal text in argument order, the first for {0}. Without a localization the
// pattern itself is empty.
std::string KVTEventTexts::Format(std::string_view frameworkKey, std::initializer_list<int> args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (int a : args) texts.push_back(std::to_string(a));
    return Common::FormatCompositeLenient(Get(frameworkKey), texts);
}

}  // namespace KVT::Events
