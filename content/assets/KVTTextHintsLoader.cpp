/*
 * Splits the stored tip text into a list at construction, then puts one tip into the label per
 * call and saves the next index, so the rotation carries on across runs.
 */
#include "content/assets/KVTTextHintsLoader.h"

namespace KVT::Assets {

KVTTextHintsLoader::KVTTextHintsLoader(Platform::KVTIPreferenceStore& prefs, bool languageIsEnglish)
    : prefs_(prefs), english_(languageIsEnglish) {
    if (!english_) {
        label.enabled = false;
        return;
    }
    if (prefs_.HasKey(CurrentHintIndexKey)) hintIndex = prefs_.GetInt(CurrentHintIndexKey);
    if (prefs_.HasKey(HintsTextKey)) {
        hintsPresent = true;
        const std::string text = prefs_.GetString(HintsTextKey);
        // Every tip between delimiters counts, empty ones too.
        std::string_view rest = text;
        for (;;) {
            const auto cut = rest.find(HintDelimiter);
            hints.emplace_back(rest.substr(0, cut));
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
}

void KVTTextHintsLoader::ShowHintIfAble(bool showDefaultHintIfNeeded, std::string_view defaultTip) {
    // A stored empty string still splits into one empty tip, so that single case is ruled out
    // here.
    const bool usable =
        hintsPresent && !hints.empty() && !(hints.size() == 1 && hints[0].empty()) && english_;
    if (usable) {
        // The index is saved after the increment, so it can equal the list size: with three tips,
        // showing index 2 saves 3, and the next call wraps to 0.
        if (hintIndex < 0 || hintIndex >= static_cast<int>(hints.size())) hintIndex = 0;
        label.text = hints[static_cast<std::size_t>(hintIndex)];
        ++hintIndex;
        prefs_.SetInt(CurrentHintIndexKey, hintIndex);
        return;
    }
    if (!defaultTip.empty()) label.text = std::string(defaultTip);
    label.enabled = showDefaultHintIfNeeded;
}

}  // namespace KVT::Assets
