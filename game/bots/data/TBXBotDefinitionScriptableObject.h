#pragma once
// A data asset of the card-game layer that gives a bot definition. Rummy's
// definitions are assets of their own (RummyBotDefinition), so nothing in
// this game derives from it.
namespace TBX::Bots {

class TBXIBotDefinition;

class TBXBotDefinitionScriptableObject {
public:
    virtual ~TBXBotDefinitionScriptableObject() = default;
    virtual const TBXIBotDefinition* GetBotDefinition() const = 0;
};

}  // namespace TBX::Bots
