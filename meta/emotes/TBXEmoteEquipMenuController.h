#pragma once
// The equipped-emote menu screen: a multi-layout screen of the emote
// customization family with no behaviour of its own beyond showing the
// layout that matches the screen.
//
// Data fields: those of the multi-layout screen ("layoutPrefabs").
#include "engine/core/FieldTable.h"
#include "meta/emotes/TBXEmoteEquipMenuElement.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace TBX::Customization {

class TBXEmoteEquipMenuController : public KVT::UI::KVTMultiLayoutUI<TBXEmoteEquipMenuElement> {
public:
    static void DescribeFields(Engine::FieldTable<TBXEmoteEquipMenuController>& t) {
        KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<TBXEmoteEquipMenuElement>>());
    }
};

}  // namespace TBX::Customization
