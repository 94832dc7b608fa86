#pragma once
// A debug panel of online play that this game never shows: when the engine
// creates it, it destroys its own scene object, so a scene that holds it
// shows nothing.
//
// Data fields: "content" (object id), "row1", "row2" (Label ids).
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace TBX::Online {

class TBXDebugOnlineInfoView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXDebugOnlineInfoView>& t);
    void Position() {}

    Engine::Handle<Engine::Object> content;
    Engine::Handle<Engine::UI::Label> row1;
    Engine::Handle<Engine::UI::Label> row2;

protected:
    void OnCreated() override;
};

}  // namespace TBX::Online
