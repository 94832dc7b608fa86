#pragma once
// The speech bubble of a leagues screen (the special opponent's on the
// next-game panel): it runs one bubble model on real frame time and, while
// the model shows an image emote, shows its body with the emote's picture
// from the leagues UI manager's emote pictures.
//
// Data fields: "body" (Object id, shown while an emote shows), "emoteImage"
// (Image id).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "player/emotes/TBXPlayerBubble.h"

namespace TBX::Leagues {

class TBXLeaguesEmoteBubbleView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesEmoteBubbleView>& t);

    // False when the model drops the request.
    bool TryPlayEmote(const TBX::Emotes::TBXEmoteRequest::Ptr& request);
    void CancelCurrentEmote() { model_.CancelCurrentEmote(false); }
    const TBX::Emotes::TBXPlayerBubble& model() const { return model_; }
    // Advances the model and draws its state.
    void Advance(float deltaRealTime);

    Engine::Handle<Engine::Object> body;
    Engine::Handle<Engine::UI::Image> emoteImage;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void Refresh();
    TBX::Emotes::TBXPlayerBubble model_;
    std::int32_t drawnEmote_ = 0;
};

}  // namespace TBX::Leagues
