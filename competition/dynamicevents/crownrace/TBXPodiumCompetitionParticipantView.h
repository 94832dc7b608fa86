#pragma once
// One participant's avatar on a crown-race stand: keeps the participant and
// shows its avatar picture.
//
// Data fields: "avatar" (Image id).
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionParticipant;

class TBXPodiumCompetitionParticipantView : public Engine::Component {
public:
    using ParticipantPtr = std::shared_ptr<TBXPodiumCompetitionParticipant>;

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionParticipantView>& t);

    // Keeps the participant (none empties the view, its picture unchanged).
    void Populate(ParticipantPtr participant);
    // Shows the kept participant's avatar again; a participant without any
    // picture shows the template's.
    void RefreshAvatar();
    const ParticipantPtr& GetData() const { return data; }

    Engine::Handle<Engine::UI::Image> avatar;
    ParticipantPtr data;

private:
    // The picture the template gave, kept at the first refresh.
    std::optional<std::optional<Engine::Sprite>> templatePicture_;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
