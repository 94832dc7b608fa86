/*
 * Writes the text of a localization key to a label, choosing between the component's own key and
 * an override set from code. The key is held as three split ids, one per key set, which are packed
 * into the single number localizeId for storage and split again after loading. Overrides,
 * activation and language changes lead to Apply, which looks the text up, formats it, passes it
 * through Modify and sets the label. Modify reads the label's size tags, so it has to run before
 * the label is overwritten.
 */
#include "content/localization/LocalizeText.h"

#include <algorithm>
#include <cctype>

#include "content/localization/CultureFormat.h"
#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Content {
namespace {

// Finds "<size=" ignoring case, from pos.
std::size_t FindSizeTag(std::string_view text, std::size_t pos) {
    constexpr std::string_view tag = LocalizeText::SIZE_TAG;
    // Adding the tag length to i, not subtracting it from the text's size, keeps a text shorter
    // than the tag from wrapping the unsigned arithmetic.
    for (std::size_t i = pos; i + tag.size() <= text.size(); ++i) {
        bool match = true;
        for (std::size_t j = 0; j < tag.size() && match; ++j)
            match = std::tolower(static_cast<unsigned char>(text[i + j])) == tag[j];
        if (match) return i;
    }
    return std::string_view::npos;
}

// The end of the tag starting at start: the next '>' (not included), or the text's end.
std::size_t TagEnd(std::string_view text, std::size_t start) {
    const std::size_t end = text.find(LocalizeText::TAG_TERMINATOR, start);
    return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

void LocalizeText::DescribeFields(Engine::FieldTable<LocalizeText>& t) {
    t.Field("isSetInCode", &LocalizeText::isSetInCode)
        .Field("alwaysUseEnglish", &LocalizeText::alwaysUseEnglish)
        .Field("stringMod", &LocalizeText::stringMod)
        .Property(
            "localizeId", [](const LocalizeText& l) { return l.localizeId; },
            [](LocalizeText& l, std::int32_t id) {
                // The split ids are derived from localizeId, so they are rebuilt at once; Apply
                // reads only those ids and would otherwise use the old key.
                l.localizeId = id;
                l.OnAfterDeserialize();
            })
        .Field("targetText", &LocalizeText::targetText);
}

std::vector<std::string> LocalizeText::FindSizeTags(std::string_view text) {
    std::vector<std::string> tags;
    for (std::size_t at = FindSizeTag(text, 0); at != std::string_view::npos;) {
        const std::size_t end = TagEnd(text, at);
        tags.emplace_back(text.substr(at, end - at));
        at = FindSizeTag(text, end);
    }
    return tags;
}

std::string LocalizeText::ReplaceSizeTags(std::string_view text,
                                          const std::vector<std::string>& kept) {
    // The tags leave out their closing bracket, so after a kept tag is inserted, copying resumes
    // at the text's own bracket. If kept holds a size 32 tag and the text is Hi after a size 20
    // tag, the result is Hi after a size 32 tag.
    std::string out;
    std::size_t copied = 0, n = 0;
    for (std::size_t at = FindSizeTag(text, 0); at != std::string_view::npos && n < kept.size();
         ++n) {
        const std::size_t end = TagEnd(text, at);
        out.append(text.substr(copied, at - copied));
        out += kept[n];
        copied = end;
        at = FindSizeTag(text, end);
    }
    out.append(text.substr(copied));
    return out;
}

void LocalizeText::ClearOverrideKeys() {
    kvtOverrideId = LocKey::KVT::INVALID_KEY;
    tbxOverrideId = LocKey::TBX::INVALID_KEY;
    gameOverideId = LocKey::Game::INVALID_KEY;
}

void LocalizeText::SetOverrideId(LocKey::KVT key, std::vector<std::string> args) {
    ClearOverrideKeys();
    kvtOverrideId = key;
    isOverriden = true;
    overrideParams = std::move(args);
    Apply();
}
void LocalizeText::SetOverrideId(LocKey::TBX key, std::vector<std::string> args) {
    // Without the clearing, an earlier KVT override would win over this key, because Apply tests
    // KVT first.
    ClearOverrideKeys();
    tbxOverrideId = key;
    isOverriden = true;
    overrideParams = std::move(args);
    Apply();
}
void LocalizeText::SetOverrideId(LocKey::Game key, std::vector<std::string> args) {
    ClearOverrideKeys();
    gameOverideId = key;
    isOverriden = true;
    overrideParams = std::move(args);
    Apply();
}
// When text has no valid KVT or TBX key, the Game overload runs even with an invalid key; the
// label then counts as overridden while HasValidKey is false.
void LocalizeText::SetOverrideId(const LocString& text, std::vector<std::string> args) {
    if (text.kvtLocKey != LocKey::KVT::INVALID_KEY)
        SetOverrideId(text.kvtLocKey, std::move(args));
    else if (text.tbxLocKey != LocKey::TBX::INVALID_KEY)
        SetOverrideId(text.tbxLocKey, std::move(args));
    else
        SetOverrideId(text.gameLocKey, std::move(args));
}

void LocalizeText::RevertOverride() {
    isOverriden = false;
    ClearOverrideKeys();
    overrideParams.clear();
    Apply();
}

bool LocalizeText::HasValidKey() const {
    // An override hides the own key completely: if no override id is valid, the result is false
    // even when kvtId is valid.
    if (isOverriden)
        return kvtOverrideId != LocKey::KVT::INVALID_KEY ||
               tbxOverrideId != LocKey::TBX::INVALID_KEY ||
               gameOverideId != LocKey::Game::INVALID_KEY;
    return kvtId != LocKey::KVT::INVALID_KEY || tbxId != LocKey::TBX::INVALID_KEY ||
           gameId != LocKey::Game::INVALID_KEY;
}

void LocalizeText::OnEnabled() {
    // Text set from code is left alone on activation unless it came through SetOverrideId, whose
    // key can be looked up again.
    if ((!isSetInCode || isOverriden) && HasValidKey()) Apply();
}

std::string LocalizeText::Modify(std::string text, Engine::UI::Label& label) {
    if (FindSizeTag(text, 0) != std::string::npos) {
        // Read once, before the new text reaches the label; later calls reuse the list, since the
        // label may by then hold tags that this method put there.
        if (!origSizeTags) origSizeTags = FindSizeTags(label.GetText());
        text = ReplaceSizeTags(text, *origSizeTags);
    }
    if (stringMod == StringModification::ToUpper) return Culture::ToUpperInvariant(text);
    if (stringMod == StringModification::ToLower) return Culture::ToLowerInvariant(text);
    return text;
}

void LocalizeText::OnLanguageWillChange() {
    if (isSetInCode || !HasValidKey()) return;
    Engine::UI::Label* label = targetText.Get();
    if (!label) label = GetObject().Find<Engine::UI::Label>();
    // An empty text also empties the label's mesh.
    if (label) label->SetText("");
}

void LocalizeText::Apply() {
    Engine::UI::Label* label = targetText.Get();
    if (!label) label = GetObject().Find<Engine::UI::Label>();
    if (!label) {
        Common::KVTLogger::LogWarning("LocalizeText on " + GetObject().Name() +
                                      " has no text label to write to.");
        return;
    }
    std::int32_t key = 0;
    LocKey::Type type = LocKey::Type::Game;
    const bool over = isOverriden;
    const auto pick = [&](LocKey::KVT k, LocKey::TBX t, LocKey::Game g) {
        if (k != LocKey::KVT::INVALID_KEY) {
            key = Raw(k);
            type = LocKey::Type::KVT;
        } else if (t != LocKey::TBX::INVALID_KEY) {
            key = Raw(t);
            type = LocKey::Type::TBX;
        } else if (g != LocKey::Game::INVALID_KEY) {
            key = Raw(g);
            type = LocKey::Type::Game;
        }
    };
    if (over)
        pick(kvtOverrideId, tbxOverrideId, gameOverideId);
    else
        pick(kvtId, tbxId, gameId);
    // Without an override, a missing key leaves the label's text as it is. An override goes on
    // with key 0 of type Game and writes whatever the lookup returns.
    if (key == 0 && !over) return;

    const std::string& raw = alwaysUseEnglish ? KVTLocalization::GetEnglishString(key, type)
                                              : KVTLocalization::GetTranslatedValue(key, type);
    std::string text;
    // Without arguments the raw text is used unformatted, so a placeholder such as {0} stays
    // visible.
    if (over && !overrideParams.empty())
        text = alwaysUseEnglish
                   ? Common::FormatCompositeLenient(raw, overrideParams)
                   : Extensions::SafeFormat(raw, std::span<const std::string>(overrideParams));
    else
        text = raw;
    label->SetText(Modify(std::move(text), *label));
}

void LocalizeText::OnBeforeSerialize() {
    if (kvtId != LocKey::KVT::INVALID_KEY)
        localizeId = Raw(kvtId);
    else if (tbxId != LocKey::TBX::INVALID_KEY)
        localizeId = Raw(tbxId);
    else
        localizeId = Raw(gameId);
}

void LocalizeText::OnAfterDeserialize() {
    // Resetting all three first keeps an id from an earlier value from surviving. The sets are
    // then tried in order: 185030701 is JOKER in Game and goes to gameId, while a number no set
    // knows leaves all three invalid.
    kvtId = LocKey::KVT::INVALID_KEY;
    tbxId = LocKey::TBX::INVALID_KEY;
    gameId = LocKey::Game::INVALID_KEY;
    if (IsLocKeyMember(LocKey::Type::KVT, localizeId))
        kvtId = static_cast<LocKey::KVT>(localizeId);
    else if (IsLocKeyMember(LocKey::Type::TBX, localizeId))
        tbxId = static_cast<LocKey::TBX>(localizeId);
    else if (IsLocKeyMember(LocKey::Type::Game, localizeId))
        gameId = static_cast<LocKey::Game>(localizeId);
}

}  // namespace KVT::Content
