/*
 * Picks one of three texts by id and botIndexes alone; bot seats 1 and 3 print as "[1,3,]", an
 * empty seat list as "[]".
 */
#include "online/manager/TBXCurrentOnlineGameCSInfo.h"

namespace TBX::Online {

std::string CurrentOnlineGameCSInfo::ToString() const {
    if (id.empty()) return {};
    if (!botIndexes) return "match-" + id + ", not started";
    std::string bots = "[";
    for (int seat : *botIndexes) bots += std::to_string(seat) + ",";
    bots += "]";
    return "match-" + id + ", player-" + std::to_string(playerIndex) + ", host-" +
           (isHost ? "True" : "False") + ", bots-" + bots;
}

}  // namespace TBX::Online
