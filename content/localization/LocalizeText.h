#pragma once
// Puts the text of a key on a text label of the same object (or the one
// given), in the current language or always in English, through the size-tag
// rule and an optional case change. Code may put another key on the label
// (an override, with format arguments) and revert it. A label picks up a new
// language when it is next activated.
//
// Data fields: "isSetInCode", "alwaysUseEnglish", "stringMod" (0 none,
// 1 upper, 2 lower), "localizeId" (the raw key), "targetText" (a label).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/LocKey.h"
#include "content/localization/LocString.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace Engine::UI {
class Label;
}

namespace KVT::Content {

class LocalizeText : public Engine::Component {
public:
    enum class StringModification : int { None = 0, ToUpper = 1, ToLower = 2 };

    static constexpr std::string_view SIZE_TAG = "<size=";
    static constexpr std::string_view TAG_TERMINATOR = ">";

    static void DescribeFields(Engine::FieldTable<LocalizeText>& t);

    bool isSetInCode = false;
    bool alwaysUseEnglish = false;
    StringModification stringMod = StringModification::None;
    std::int32_t localizeId = 0;
    LocKey::KVT kvtId = LocKey::KVT::INVALID_KEY;
    LocKey::TBX tbxId = LocKey::TBX::INVALID_KEY;
    LocKey::Game gameId = LocKey::Game::INVALID_KEY;
    bool isOverriden = false;
    LocKey::KVT kvtOverrideId = LocKey::KVT::INVALID_KEY;
    LocKey::TBX tbxOverrideId = LocKey::TBX::INVALID_KEY;
    LocKey::Game gameOverideId = LocKey::Game::INVALID_KEY;
    std::vector<std::string> overrideParams;
    // The size tags of the label's template text; empty until first needed.
    std::optional<std::vector<std::string>> origSizeTags;
    Engine::Handle<Engine::UI::Label> targetText;

    void SetOverrideId(LocKey::KVT key, std::vector<std::string> args = {});
    void SetOverrideId(LocKey::TBX key, std::vector<std::string> args = {});
    void SetOverrideId(LocKey::Game key, std::vector<std::string> args = {});
    void SetOverrideId(const LocString& text, std::vector<std::string> args = {});
    void RevertOverride();
    bool HasValidKey() const;
    // Writes the text now (also what activation does).
    void Apply();
    // The handlers for the language events (no label subscribes them: a label
    // takes a new language when it is next activated). Before a change the
    // text of a label with a valid key that code did not set is cleared;
    // after it the text is written again.
    void OnLanguageWillChange();
    void OnLanguageChanged() { Apply(); }

    // Serialisation: the raw key from the split keys, and back.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    // The n-th size tag of text is replaced by the n-th of kept, for as many
    // as were kept; further tags stay.
    static std::vector<std::string> FindSizeTags(std::string_view text);
    static std::string ReplaceSizeTags(std::string_view text, const std::vector<std::string>& kept);

protected:
    void OnEnabled() override;

private:
    void ClearOverrideKeys();
    std::string Modify(std::string text, Engine::UI::Label& label);
};

}  // namespace KVT::Content
