/*
 * Steps one bubble model by real frame time and redraws from it: each frame goes through Advance,
 * which updates the model and then calls Refresh. A play request goes to the model alone, so the
 * body and picture change at the next Refresh.
 */
#include "competition/leagues/screens/TBXLeaguesEmoteBubbleView.h"

#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace TBX::Leagues {

using Bubble = TBXLeaguesEmoteBubbleView;

void Bubble::DescribeFields(Engine::FieldTable<Bubble>& t) {
    t.Field("body", &Bubble::body).Field("emoteImage", &Bubble::emoteImage);
}

void Bubble::OnStart() {
    Refresh();
}

bool Bubble::TryPlayEmote(const TBX::Emotes::TBXEmoteRequest::Ptr& request) {
    return model_.TryPlayEmote(request);
}

void Bubble::OnFrame() {
    Advance(GetWorld().Clock().RealStepF());
}

void Bubble::Advance(float deltaRealTime) {
    model_.DoUpdate(deltaRealTime);
    Refresh();
}

void Bubble::Refresh() {
    const bool showing = model_.IsVisible() && model_.shownEmoteId() > 0;
    if (auto* shown = body.Get()) shown->SetActive(showing);
    if (!showing || model_.shownEmoteId() == drawnEmote_) return;
    // Noted before the lookup, so an id whose picture is missing is asked for once, not on every
    // frame.
    drawnEmote_ = model_.shownEmoteId();
    auto* ui = TBXLeaguesUIManager::Current();
    auto* image = emoteImage.Get();
    if (!ui || !ui->emoteSprite || !image) return;
    if (auto sprite = ui->emoteSprite(drawnEmote_)) image->SetSprite(*sprite);
}

}  // namespace TBX::Leagues
