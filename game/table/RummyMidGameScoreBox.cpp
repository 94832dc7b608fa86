#include "game/table/RummyMidGameScoreBox.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Rummy::Table {

void RummyMidGameScoreBox::DescribeFields(Engine::FieldTable<RummyMidGameScoreBox>& t) {
    t.Field("playerArrow", &RummyMidGameScoreBox::playerArrow)
        .Field("avatar", &RummyMidGameScoreBox::avatar)
        .Field("previousTotalScoreText", &RummyMidGameScoreBox::previousTotalScoreText);
}

}  // namespace Rummy::Table
