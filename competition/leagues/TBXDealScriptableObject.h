#pragma once
// A scripted starting deal as the leagues see it: its encoded order and its
// rivals in seat order (three in this game), and a named track of them.
#include <memory>
#include <string>
#include <vector>

namespace TBX::Bots {
class TBXIBotDefinition;
}

namespace TBX::Leagues {

class TBXDealScriptableObject {
public:
    virtual ~TBXDealScriptableObject() = default;
    virtual std::string GetEncodedStringForDeal() const = 0;
    virtual std::vector<std::shared_ptr<const Bots::TBXIBotDefinition>> GetOrderedBotDefinitions()
        const = 0;
};

struct TBXScriptedDealCollection {
    std::string trackId;
    std::vector<std::shared_ptr<const TBXDealScriptableObject>> deals;
};

}  // namespace TBX::Leagues
