#pragma once
// The label that shows an objective's description in the header.
//
// Data fields: "descriptionCentered" (Label id).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace KVT::Objectives {

class KVTObjectiveHeaderDescription : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTObjectiveHeaderDescription>& t) {
        t.Field("descriptionCentered", &KVTObjectiveHeaderDescription::descriptionCentered);
    }
    // Shows the label and sets its text.
    void SetText(std::string_view argText) {
        auto* label = descriptionCentered.Get();
        if (!label) return;
        label->GetObject().SetActive(true);
        label->SetText(argText);
    }

    Engine::Handle<Engine::UI::Label> descriptionCentered;
};

}  // namespace KVT::Objectives
