#pragma once
// The table look of the tournament game on the table, as the tournament
// feature defines it: its card back and its background, none where it
// defines none. The look's owner keeps both alive while the game lasts.
namespace KVT::Common {
class KVTBackgroundDefinition;
class KVTCardBackDefinition;
}  // namespace KVT::Common

namespace TBX::Common {

class TBXITournamentTableLook {
public:
    virtual ~TBXITournamentTableLook() = default;
    virtual const KVT::Common::KVTCardBackDefinition* TournamentCardBack() const = 0;
    virtual KVT::Common::KVTBackgroundDefinition* TournamentBackground() const = 0;
};

}  // namespace TBX::Common
