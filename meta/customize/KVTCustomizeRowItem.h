#pragma once
// The button over a row of tiles that one definition fills: a tap on it is
// a tap on the row's last tile.
//
// Data fields: "targetButton" (Button).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "meta/customize/KVTCustomizeItem.h"

namespace KVT::UI {

class KVTCustomizeRowItem : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTCustomizeRowItem>& t) {
        t.Field("targetButton", &KVTCustomizeRowItem::targetButton);
    }
    void OnTapped() {
        if (auto* item = itemInRow.Get()) item->OnTapped();
    }

    Engine::Handle<KVTCustomizeItem> itemInRow;
    Engine::Handle<Engine::UI::Button> targetButton;

protected:
    void OnStart() override {
        auto* button = targetButton.Get();
        if (!button) return;
        Engine::Handle<KVTCustomizeRowItem> self(this);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* row = self.Get()) row->OnTapped();
        });
    }
};

}  // namespace KVT::UI
