#pragma once
// The tips shown on the loading screen. The tips arrive from the remote "ad
// params" during a run and are kept in the engine's preferences, so each start
// shows the tips of an earlier run, one after the other. Downloaded tips are
// shown on English devices only; otherwise a configured default tip may show.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Assets {

// The few engine preferences the tips read and write.
class KVTHintsPreferences {
public:
    virtual ~KVTHintsPreferences() = default;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual std::optional<int> GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
};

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
    };

    KVTTextHintsLoader(KVTHintsPreferences& prefs, bool languageIsEnglish);

    bool isShowingHint() const { return label.enabled; }
    void HideHint() { label.enabled = false; }
    void ShowHintIfAble(bool showDefaultHintIfNeeded, std::string_view defaultTip);

    Label label;
    std::vector<std::string> hints;
    bool hintsPresent = false;
    int hintIndex = 0;

private:
    KVTHintsPreferences& prefs_;
    bool english_;
};

}  // namespace KVT::Assets
