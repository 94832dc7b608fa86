#pragma once
// Lets clips move and size the UI rectangle of its object: a track on
// "AnchoredPosition" or "SizeDelta" whose path names this object sets the
// object's RectTransform. Placed on the objects whose clips slide them (the
// next-game panel's contents, the season summary's points).
#include "engine/anim/AnimatedProperties.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"

namespace TBX::Leagues {

class TBXAnimatedRectTransform : public Engine::Component, public Engine::Anim::AnimatedProperties {
public:
    static void DescribeFields(Engine::FieldTable<TBXAnimatedRectTransform>&) {}
    bool SetAnimatedVector(Engine::Anim::AnimProperty property, Engine::Vector3 value) override;
};

}  // namespace TBX::Leagues
