#pragma once
// The champions badge inside a tier badge: the tier's Roman numeral and,
// from series 2 on and where asked, a ribbon naming the series. Without the
// ribbon the badge sits lower by 0.4 of the ribbon's height so it stays
// centred.
//
// Data fields: "championTierNumberLabel", "seriesLabel" (Label ids),
// "seriesRibbon", "rootRectTransform" (RectTransform ids), "animator"
// (AnimatorComponent id).
#include <cstdint>
#include <string>

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace TBX::Leagues {

class TBXChampionsBadge : public Engine::Component {
public:
    static constexpr float BADGE_NO_RIBBON_POSITION_OFFSET = 0.4f;

    static void DescribeFields(Engine::FieldTable<TBXChampionsBadge>& t);
    void SetChampionTier(const std::string& tierNumeral, std::int32_t seriesNumber,
                         bool shouldShowRibbon);
    // Plays the animator's "Enter" state.
    void PlayShowAnimation();

    Engine::Handle<Engine::UI::Label> championTierNumberLabel;
    Engine::Handle<Engine::UI::RectTransform> seriesRibbon;
    Engine::Handle<Engine::UI::Label> seriesLabel;
    Engine::Handle<Engine::Anim::AnimatorComponent> animator;
    Engine::Handle<Engine::UI::RectTransform> rootRectTransform;
};

}  // namespace TBX::Leagues
