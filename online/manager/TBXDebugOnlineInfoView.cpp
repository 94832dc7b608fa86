/*
 * Binds the panel's three data fields by name, then has the world destroy the panel's object from
 * the creation callback, before play can use it.
 */
#include "online/manager/TBXDebugOnlineInfoView.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace TBX::Online {

void TBXDebugOnlineInfoView::DescribeFields(Engine::FieldTable<TBXDebugOnlineInfoView>& t) {
    t.Field("content", &TBXDebugOnlineInfoView::content)
        .Field("row1", &TBXDebugOnlineInfoView::row1)
        .Field("row2", &TBXDebugOnlineInfoView::row2);
}

void TBXDebugOnlineInfoView::OnCreated() {
    GetWorld().Destroy(GetObject());
}

}  // namespace TBX::Online
