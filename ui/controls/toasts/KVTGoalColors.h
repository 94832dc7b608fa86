#pragma once
// The goal slots' colours, one per slot 1 to 4: a data asset loaded from a
// ".json" resource such as
//
//   {"goal1Color": [0.2, 0.6, 0.95, 1], ..., "goal4Color": [0.8, 0.3, 0.85, 1]}
//
// A colour left out stays white; a colour that is not three or four numbers
// fails the load (the resource layer logs it).
#include "engine/core/Asset.h"
#include "engine/math/Color.h"

namespace Engine {
class Resources;
}

namespace KVT::UI {

class KVTGoalColors : public Engine::Asset {
public:
    Engine::Color goal1Color{1, 1, 1, 1}, goal2Color{1, 1, 1, 1}, goal3Color{1, 1, 1, 1},
        goal4Color{1, 1, 1, 1};

    // The colour of a slot numbered 1 to 4 (clamped into that range).
    const Engine::Color& ColorOfGoalNumber(int number) const;
};

// Lets ".json" resources load as KVTGoalColors.
void RegisterGoalColorsLoader(Engine::Resources& resources);

}  // namespace KVT::UI
