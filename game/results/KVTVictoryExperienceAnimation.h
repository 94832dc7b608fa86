#pragma once
// The XP banner view: the experience earned in large text and, when the
// win earned priority bonuses, one line per bonus. It plays a standard clip
// or a longer one with the bonus lines.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTVictoryExperienceAnimation : public Engine::Component {
public:
    enum class ClipType : int { Standard = 0, BonusLong = 1 };

    static void DescribeFields(Engine::FieldTable<KVTVictoryExperienceAnimation>& t);

    void SetClipType(ClipType type) { clipType_ = type; }
    ClipType clipType() const { return clipType_; }
    // The length of the clip of that type, seconds.
    float GetClipForType(ClipType type) const;
    float GetDefaultClipLength() const { return GetClipForType(clipType_); }
    void SetExperienceText(const std::string& text, float maxFontSize, float minFontSize);
    // The bonus lines of the result, or none (their parent hidden).
    void SetExperienceBonusText(const Common::KVTGameWonExpResult* result);
    // The default clip, started; onDone runs when it ends.
    KVTTweenerPtr PlayDefaultClip(std::function<void()> onDone);

    // One translated line per priority bonus (types 2 to 5) applied to the
    // result, in the order of the bonus types.
    static std::string GetBonusXPString(const Common::KVTGameWonExpResult& result);
    // The text key of a bonus type; empty for a type without one.
    static std::string GetHeaderBonusText(Common::KVTGameWonExpResult::BonusType bonusType);

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Label> headerShadowLabel;
    Engine::Handle<Engine::UI::Label> headerBackLabel;
    Engine::Handle<Engine::Object> xpBonusLabelParent;
    std::vector<Engine::Handle<Engine::UI::Label>> xpBonusLabels;
    Engine::Handle<Engine::UI::RectTransform> canvasSquare;
    // Where the XP bar's particles start (the view's own place without it).
    Engine::Handle<Engine::UI::RectTransform> particleSpawnPos;
    float standardClipDuration = 2.0f;
    float bonusClipDuration = 3.0f;

private:
    ClipType clipType_ = ClipType::Standard;
};

}  // namespace KVT::UI
