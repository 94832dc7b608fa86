#pragma once
// The XP boost ("XP_BOOST") through the boost manager.
namespace TBX::Boosts {

class TBXActiveBoost;

// The XP boost ("XP_BOOST"); each operation does nothing, or answers none or
// false, without a boost manager.
struct TBXXPBoostHandler {
    static constexpr const char* BOOST_TYPE_KEY = "XP_BOOST";
    static void Activate();
    static void Deactivate();
    static const TBXActiveBoost* TryGetActiveBoost();
    static bool IsActive() { return TryGetActiveBoost() != nullptr; }
};

}  // namespace TBX::Boosts
