#pragma once
// The special opponent's card on the special tab of the goals screen: the
// month's opponent with its rewards and its leave countdown once the user
// has met it (or may meet it), else the tier the user must reach to meet
// it. The card keeps its opponent and archive from one Init to the next; a
// user allowed to meet an opponent not met yet sees it through a fresh
// archive that lives only in the card.
//
// Data fields: "belowCardDividerImage" (Image id), "lockedSpecialOpponentWidget",
// "longSpecialOpponentWidget" (TBXSpecialOpponentProgressionContentView ids),
// "monthHeaderText", "nameHeaderText", "headerTimerText", "bodyText",
// "lockedLeagueName" (Label ids), "lockedLeagueBadge" (TBXLeaguesBadge id),
// "unlockedScreenOnlyItems", "lockedScreenOnlyItems" (Object ids).
#include <memory>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "meta/achievements/TBXSpecialGoalsUICard.h"
#include "ui/shell/widgets/timers/TBXTimerTextUpdater.h"

namespace TBX::Leagues {
class TBXLeaguesBadge;
class TBXSpecialOpponentDefinition;
class TBXSpecialOpponentProgressArchive;
}  // namespace TBX::Leagues

namespace TBX::Leagues::SpecialOpponent {

class TBXSpecialOpponentProgressionContentView;

class TBXSpecialGoalsUICardSpecialOpponents : public TBX::Goals::TBXSpecialGoalsUICard {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialGoalsUICardSpecialOpponents>& t);

    TBXSpecialGoalsUICardSpecialOpponents();
    ~TBXSpecialGoalsUICardSpecialOpponents() override;

    int GetFixedPriority() const override { return SPECIAL_OPPONENTS_PRIORITY; }
    // The opponent's leave date from the special-opponent clock; the
    // largest date without an opponent.
    KVT::System::DateTime GetExpirationDate() const override;
    void Init() override;
    void Populate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;

    // The stored archive of the opponent, the card's fresh one, or none.
    const TBXSpecialOpponentProgressArchive* archive() const;

    Engine::Handle<TBXSpecialOpponentProgressionContentView> lockedSpecialOpponentWidget;
    Engine::Handle<TBXSpecialOpponentProgressionContentView> longSpecialOpponentWidget;
    Engine::Handle<Engine::UI::Label> monthHeaderText;
    Engine::Handle<Engine::UI::Label> nameHeaderText;
    Engine::Handle<Engine::UI::Label> headerTimerText;
    Engine::Handle<Engine::UI::Label> bodyText;
    Engine::Handle<TBXLeaguesBadge> lockedLeagueBadge;
    Engine::Handle<Engine::UI::Label> lockedLeagueName;
    std::vector<Engine::Handle<Engine::Object>> unlockedScreenOnlyItems;
    std::vector<Engine::Handle<Engine::Object>> lockedScreenOnlyItems;
    std::shared_ptr<TBXSpecialOpponentDefinition> specialOpponentDefinition;
    TBX::TBXServerTimerTextUpdater specialOpponentTimer;

private:
    // The card's own archive for a user who may meet the opponent but has
    // not; the model never stores it.
    std::unique_ptr<TBXSpecialOpponentProgressArchive> freshArchive_;
};

}  // namespace TBX::Leagues::SpecialOpponent
