#pragma once
// The card-game layer of the screen directory: its own entries and the
// online sub-definition.
#include "ui/shell/directory/KVTLazyLoadingDefinitions.h"
#include "ui/shell/directory/TBXSubDefinitions.h"

namespace TBX::UI {

class TBXLazyLoadingDefinitions : public KVT::UI::KVTLazyLoadingDefinitions {
public:
    TBXOnlineLazyLoadingDefinitions onlineDefinitions;

protected:
    TBXLazyLoadingDefinitions();
    bool LoadLayerDocument(const nlohmann::json& document, std::string_view source) override;
    // Reads the sub-definition stored under name, when the document has it.
    static bool LoadSubDefinition(const nlohmann::json& document, std::string_view name,
                                  KVT::UI::KVTSubDefinition& into, std::string_view source);
};

}  // namespace TBX::UI
