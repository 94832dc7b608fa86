#pragma once
// One layout of the mid-game score popup: the title with the round, the
// label over the totals ("Total" for German, else "Previous total"), the
// score that ends the game, one box a player from top to bottom (slots
// beyond the players hidden) and the close button.
//
// Data fields: those of KVTMultiLayoutElementBase, "headerLabel",
// "closeButton", "scoringMessage", "scoreBoxPositions" (rect ids, top to
// bottom), "scoreBoxTemplate" (a box, hidden), "previousTotalLabel".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/shell/rummy/RummyIMidGameScorePopup.h"

namespace Engine::UI {
class Button;
class Label;
class RectTransform;
}  // namespace Engine::UI

namespace Rummy::Table {

class RummyMidGameScoreBox;

class RummyMidGameScoreElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<RummyMidGameScoreElement>& t);

    void SetupHeader(int roundNumber);
    void UpdatePreviousTotalTranslation(const std::string& languageCode);
    void SetScoringMessage(const std::string& text);
    // hideScore: the first round shows "--" for everyone.
    void SetPlayerData(const std::vector<UI::RummyPlayerScoreRow>& playersInOrder, bool hideScore);
    void SetButtonCloseCallback(std::function<void()> action);
    // The boxes made by the last SetPlayerData, top to bottom.
    const std::vector<Engine::Handle<RummyMidGameScoreBox>>& boxes() const { return boxes_; }

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::UI::Label> scoringMessage;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> scoreBoxPositions;
    Engine::Handle<RummyMidGameScoreBox> scoreBoxTemplate;
    Engine::Handle<Engine::UI::Label> previousTotalLabel;

private:
    std::vector<Engine::Handle<RummyMidGameScoreBox>> boxes_;
};

}  // namespace Rummy::Table
