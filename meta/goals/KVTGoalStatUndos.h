/*
 * Takes the game's undo count as the integer stat's pending value, and can leave the target out of
 * the description.
 */
#pragma once
// Undos used in the game.
#include "meta/goals/KVTGoalStatInt.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace KVT::Goals {

class KVTGoalStatUndos : public KVTGoalStatKind<KVTGoalStatUndos, KVTGoalStatInt> {
public:
    bool Evaluate(const KVTIGoalGameLogic* logic) override {
        if (logic != nullptr) SetPendingValue(logic->UndosUsed());
        return IsAchieved();
    }
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override {
        if (!ignoreDescriptionFormatParameter) KVTGoalStatInt::GetDescriptionFormatParams(list);
    }
    void GetStringEditorDisplayParameters(std::vector<std::string>& list) const override {
        if (!ignoreDescriptionFormatParameter) list.push_back("Num Undos");
    }
    // When set, both parameter lists stay empty. The two methods must test it alike, so that the
    // editor's labels line up with the values supplied.
    bool ignoreDescriptionFormatParameter = false;
};

}  // namespace KVT::Goals
