/*
 * Runs the versus view as a chain of intro, idle callback, outro and completion callback.
 * ShowPlayfieldState stores both callbacks, fills the view from the focused event's archive and
 * starts the intro. The intro's exit, or a skip by way of the idle animation, leads into
 * GoIdleThenOut, which uses up the stored callbacks. Animation callbacks hold a handle to the view
 * and do nothing if it is gone by then.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyVSView.h"

#include <algorithm>

#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyProgressArchive.h"
#include "content/localization/LocString.h"
#include "engine/core/Object.h"

namespace TBX::DynamicEvent::TimedTourney {

using VS = TBXTimedTourneyVSView;

void ReadValue(const nlohmann::json& j, VS::TeamView& out, Engine::FieldReadContext& c) {
    // A team is read straight from the JSON value as its participants, with no enclosing object or
    // field name.
    Engine::ReadValue(j, out.participants, c);
}

void CopyValue(const VS::TeamView& from, VS::TeamView& to, const Engine::CloneMap& map) {
    Engine::CopyValue(from.participants, to.participants, map);
}

void VS::DescribeFields(Engine::FieldTable<VS>& t) {
    t.Field("layoutType", &VS::_layoutType)
        .Field("titleLabel", &VS::titleLabel)
        .Field("subTitleLabel", &VS::subTitleLabel)
        .Field("participantsByTeam", &VS::participantsByTeam)
        .Field("qualifierOnlyObjects", &VS::qualifierOnlyObjects)
        .Field("finalOnlyObjects", &VS::finalOnlyObjects)
        .Field("animator", &VS::animator)
        .Field("skipButton", &VS::skipButton);
}

void VS::OnStart() {
    if (auto* button = skipButton.Get()) {
        Engine::Handle<VS> self(this);
        button->onClick.AddListener([self] {
            if (auto* view = self.Get()) view->OnSkip();
        });
    }
}

namespace {
TBXTimedTourneyManager* Manager() {
    return TBXTimedTourneyManager::instance();
}
}  // namespace

void VS::ShowPlayfieldState(Action argOnIdle, Action argOnCompletion) {
    onIdle = std::move(argOnIdle);
    onCompletion = std::move(argOnCompletion);
    auto* manager = Manager();
    const auto focused = manager ? manager->focusedEvent() : nullptr;
    // With no manager or no focused event nothing is animated, but both callbacks still run, in
    // their usual order, so a caller waiting for completion is not left hanging.
    if (!focused) {
        if (auto idle = std::move(onIdle)) idle();
        if (auto done = std::move(onCompletion)) done();
        return;
    }
    const bool isFinal = focused->progressArchive().IsPlayingOrWillPlayFinalMatch();
    PopulateContent(isFinal);
    const auto& hooks = manager->GetAudioHooks();
    TBXTimedTourneyManager::PlayTourneySound(isFinal ? hooks.vsFinal : hooks.vsQualifier);
    Engine::Handle<VS> self(this);
    animator.PlayWithExit(VSAnimation::ANIM_INTRO, [self] {
        auto* view = self.Get();
        if (!view) return;
        // The outro follows from here; a tap during it would cancel it and start the idle
        // animation again.
        view->SetSkipEnabled(false);
        view->GoIdleThenOut();
    });
}

void VS::PopulateContent(bool isFinal) {
    using LocTBX = KVT::Content::LocKey::TBX;
    auto* manager = Manager();
    const auto focused = manager ? manager->focusedEvent() : nullptr;
    if (!focused) return;
    auto& archive = focused->progressArchive();
    if (auto* title = titleLabel.Get())
        title->SetText(KVT::Content::LocString(archive.IsPlayingOrWillPlayFinalMatch()
                                                   ? LocTBX::TBX_TTO_TOURNAMENT_FINAL
                                                   : LocTBX::TBX_TTO_TOURNAMENT_QUALIFIER)
                           .Get());
    if (auto* subTitle = subTitleLabel.Get()) {
        subTitle->SetText(manager->GetPlayfieldBannerSubText());
        subTitle->GetObject().SetActive(true);
    }
    if (const auto* match = archive.GetInProgressOrNextMatch()) {
        // The smaller size bounds the loop: three team slots against a match of two sides fill
        // slots 0 and 1 and leave slot 2 untouched. An empty side is passed over in the same way.
        const std::size_t sides = std::min(participantsByTeam.size(), match->size());
        for (std::size_t t = 0; t < sides; ++t)
            if (const auto& team = (*match)[t])
                PopulateAvatarViews(participantsByTeam[t].participants, *team);
    }
    // Both lists are set on each call, to opposite states, so a view shown again for another kind
    // of match does not keep the earlier objects visible.
    for (const auto& object : finalOnlyObjects)
        if (auto* o = object.Get()) o->SetActive(isFinal);
    for (const auto& object : qualifierOnlyObjects)
        if (auto* o = object.Get()) o->SetActive(!isFinal);
}

// Cuts the current animation short and rejoins the normal path when the idle animation exits, so
// the idle callback still comes before the outro and the completion after it.
void VS::OnSkip() {
    animator.CancelAnimations(true);
    SetSkipEnabled(false);
    Engine::Handle<VS> self(this);
    animator.PlayWithExit(VSAnimation::ANIM_IDLE, [self] {
        if (auto* view = self.Get()) view->GoIdleThenOut();
    });
}

void VS::GoIdleThenOut() {
    Engine::Handle<VS> self(this);
    if (auto idle = std::move(onIdle)) {
        // A moved-from std::function has no guaranteed state, so it is emptied explicitly; a
        // second pass then goes straight to the outro.
        onIdle = nullptr;
        idle();
    }
    // The idle callback is the caller's code and may destroy this view. The handle is a local, so
    // it can still be tested before the animator member is touched.
    if (!self.Get()) return;
    animator.PlayWithExit(VSAnimation::ANIM_OUTRO, [self] {
        auto* view = self.Get();
        if (!view) return;
        // The completion runs from a local and as the last step, so it may destroy the view or
        // store new callbacks without disturbing this one.
        if (auto done = std::move(view->onCompletion)) {
            view->onCompletion = nullptr;
            done();
        }
    });
}

void VS::SetSkipEnabled(bool enabled) {
    if (auto* button = skipButton.Get()) button->SetInteractable(enabled);
}

}  // namespace TBX::DynamicEvent::TimedTourney
