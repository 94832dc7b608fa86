/*
 * Fills the XP banner's labels and plays its clip. The experience text goes into three header
 * labels alike, while the bonus text is built from the result's priority bonuses, sorted by type
 * and looked up by text key. The clip type chosen through SetClipType gives the clip's length, so
 * it has to be set before PlayDefaultClip, which reads the length once when it builds its tween.
 */
#include "game/results/KVTVictoryExperienceAnimation.h"

#include <algorithm>

#include "content/localization/TextByKeyName.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::UI {

using KVTExpBonusType = Common::KVTGameWonExpResult::BonusType;

void KVTVictoryExperienceAnimation::DescribeFields(
    Engine::FieldTable<KVTVictoryExperienceAnimation>& t) {
    using V = KVTVictoryExperienceAnimation;
    t.Field("headerLabel", &V::headerLabel)
        .Field("headerShadowLabel", &V::headerShadowLabel)
        .Field("headerBackLabel", &V::headerBackLabel)
        .Field("xpBonusLabelParent", &V::xpBonusLabelParent)
        .Field("xpBonusLabels", &V::xpBonusLabels)
        .Field("canvasSquare", &V::canvasSquare)
        .Field("particleSpawnPos", &V::particleSpawnPos)
        .Field("standardClipDuration", &V::standardClipDuration)
        .Field("bonusClipDuration", &V::bonusClipDuration);
}

float KVTVictoryExperienceAnimation::GetClipForType(ClipType type) const {
    return type == ClipType::BonusLong ? bonusClipDuration : standardClipDuration;
}

void KVTVictoryExperienceAnimation::SetExperienceText(const std::string& text, float maxFontSize,
                                                      float minFontSize) {
    // An empty handle is skipped, so the other labels still get their text.
    for (const auto* handle : {&headerBackLabel, &headerShadowLabel, &headerLabel}) {
        Engine::UI::Label* label = handle->Get();
        if (!label) continue;
        label->SetMaxFontSize(maxFontSize);
        label->SetMinFontSize(minFontSize);
        label->SetFontSize(maxFontSize);
        label->SetText(text);
    }
}

void KVTVictoryExperienceAnimation::SetExperienceBonusText(
    const Common::KVTGameWonExpResult* result) {
    // Without a result or an extra bonus the parent is hidden and the bonus labels keep whatever
    // text they had.
    const bool show = result && result->HasExtraBonus();
    if (auto* parent = xpBonusLabelParent.Get()) parent->SetActive(show);
    if (!show) return;
    const std::string lines = GetBonusXPString(*result);
    // Each label receives the whole block of lines, not one line per label.
    for (auto& handle : xpBonusLabels)
        if (auto* label = handle.Get()) label->SetText(lines);
}

std::string KVTVictoryExperienceAnimation::GetHeaderBonusText(KVTExpBonusType bonusType) {
    switch (bonusType) {
        case KVTExpBonusType::XpEvent:
            return "BONUS_EXP_EARNED_XP_EVENT";
        case KVTExpBonusType::FirstWinOfTheDay:
            return "BONUS_EXP_EARNED_FIRST_WIN_OF_THE_DAY";
        case KVTExpBonusType::FifthWinOfTheDay:
            return "BONUS_EXP_EARNED_FIFTH_WIN_OF_THE_DAY";
        case KVTExpBonusType::TenthWinOfTheDay:
            return "BONUS_EXP_EARNED_TENTH_WIN_OF_THE_DAY";
        case KVTExpBonusType::XpBoost:
            return "TBX_BONUS_EXP_HAS_DOUBLE_XP_BOOSTER";
        default:
            return {};
    }
}

std::string KVTVictoryExperienceAnimation::GetBonusXPString(
    const Common::KVTGameWonExpResult& result) {
    std::vector<KVTExpBonusType> bonuses;
    if (result.bonusesApplied)
        for (const auto& b : *result.bonusesApplied) bonuses.push_back(b.type);
    // Sorting makes the order of the lines independent of the order in the result. Duplicates are
    // kept, so a type applied twice gives two lines.
    std::sort(bonuses.begin(), bonuses.end());
    std::string text;
    for (KVTExpBonusType bonus : bonuses) {
        if (!Common::KVTGameWonExpResult::IsPriorityBonus(bonus)) continue;
        const std::string key = GetHeaderBonusText(bonus);
        const std::string* line = Content::FindTextByKeyName(key);
        // A missing or empty translation falls back to the key itself. The line break follows the
        // last line too: two bonuses give "first\nsecond\n", and no priority bonus gives an empty
        // string.
        text += line && !line->empty() ? *line : key;
        text += '\n';
    }
    return text;
}

KVTTweenerPtr KVTVictoryExperienceAnimation::PlayDefaultClip(std::function<void()> onDone) {
    // The body grows in over the first fifth of the clip, then holds.
    Engine::Handle<Engine::UI::RectTransform> body = canvasSquare;
    // The tween captures a copy of the handle instead of the view, and checks it on each step
    // before scaling.
    auto tween = std::make_shared<KVTGenericTweener>(
        [body](float f, bool) {
            if (auto* b = body.Get()) {
                // The growth ends where f * 5 reaches 1, at f = 0.2: after 0.4 s of a 2 s clip, or
                // 0.6 s of a 3 s one. The scale starts at 0.7 and settles at 1.0; min holds it
                // there for the rest of the clip.
                const float s = 0.7f + 0.3f * KVTTweenerBase::BackOut(std::min(1.0f, f * 5.0f));
                b->GetObject().GetTransform().SetLocalScale({s, s, 1});
            }
        },
        GetDefaultClipLength(), 0.0f, KVTTweenerBase::TweenEasing::Linear);
    if (onDone) tween->SetOnTweenCompleted([done = std::move(onDone)] { done(); });
    tween->Start();
    // The caller needs this pointer to stop the clip early, as the XP step does when it is
    // cancelled or destroyed.
    return tween;
}

}  // namespace KVT::UI
