#pragma once
// The player's nickname as the game-logic state reads it, a stand-in for the
// profile's nickname manager (KVTNickname): the text and whether it is a real
// nickname (not empty and not ".").
#include <string>
#include <string_view>

namespace KVT::Common {

class KVTPlayerNickname {
public:
    static bool HasValidNickname(std::string_view name) { return !name.empty() && name != "."; }
    bool HasValidNickname() const { return HasValidNickname(nickname); }

    std::string nickname;
};

}  // namespace KVT::Common
