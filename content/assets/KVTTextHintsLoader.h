#pragma once
// The tips shown on the loading screen. The tips arrive from the remote "ad
// params" during a run and are kept in the engine's preferences, so each start
// shows the tips of an earlier run, one after the other. Downloaded tips are
// shown on English devices only; otherwise a configured default tip may show.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/KVTIPreferenceStore.h"

namespace KVT::Assets {

class KVTTextHintsLoader {
public:
    static constexpr std::string_view HintsTextKey = "Hints";
    static constexpr std::string_view CurrentHintIndexKey = "Hint_Index";
    static constexpr char HintDelimiter = '{';
    static constexpr std::string_view AdParamsHintKey = "Hints";

    // What the tip label shows.
    struct Label {
        std::string text;
        bool enabled = true;
        // Font size (the largest the label may use, and its current one) and
        // margins left, top, right, bottom; unset until SetHintTextSize.
        float fontSizeMax = 0.0f;
        float fontSize = 0.0f;
        std::array<float, 4> margins{};
    };

    // `prefs` is the engine's preference store.
    KVTTextHintsLoader(Platform::KVTIPreferenceStore& prefs, bool languageIsEnglish);

    bool isShowingHint() const { return label.enabled; }
    void HideHint() { label.enabled = false; }
    void ShowHintIfAble(bool showDefaultHintIfNeeded, std::string_view defaultTip);
    void SetHintTextSize(float size, const std::array<float, 4>& leftTopRightBottomMargins) {
        label.fontSizeMax = label.fontSize = size;
        label.margins = leftTopRightBottomMargins;
    }

    Label label;
    std::vector<std::string> hints;
    bool hintsPresent = false;
    int hintIndex = 0;

private:
    Platform::KVTIPreferenceStore& prefs_;
    bool english_;
};

}  // namespace KVT::Assets
