/*
 * Plays clips by name, each held in a state with its own time, speed and weight. Play enables one
 * state and marks it fresh, Update advances the enabled states and writes their poses, and the
 * events passed on the way are handed to the handler after all states are done. States are held by
 * pointer, so their addresses survive growth of the list and fresh_ can refer to them.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"

namespace Engine::Anim {

float ClipPlayer::State::NormalizedTime() const {
    const float length = Length();
    return length > 0.0f ? time / length : 0.0f;
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->Name();
    if (State* existing = FindState(name)) {
        // A clip added under a known name replaces the old one and rewinds, while the state keeps
        // its speed, weight and enabled flag.
        existing->clip = std::move(clip);
        existing->time = 0.0f;
        return;
    }
    auto state = std::make_unique<State>();
    state->name = std::move(name);
    state->clip = std::move(clip);
    states_.push_back(std::move(state));
}

void ClipPlayer::RemoveClip(std::string_view name) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const auto& s) { return s->name == name; });
    if (it == states_.end()) return;
    // Must come before the erase below, which destroys the state and would leave a dangling
    // pointer in fresh_.
    std::erase(fresh_, it->get());
    states_.erase(it);
}

ClipPlayer::State* ClipPlayer::FindState(std::string_view name) {
    for (auto& s : states_) {
        if (s->name == name) return s.get();
    }
    return nullptr;
}

const ClipPlayer::State* ClipPlayer::FindState(std::string_view name) const {
    return const_cast<ClipPlayer*>(this)->FindState(name);
}

void ClipPlayer::SetDefaultClip(std::shared_ptr<const AnimationClip> clip) {
    defaultClip_ = std::move(clip);
    // A state already using the clip's name is left as it is, and Play() then plays that state's
    // clip.
    if (defaultClip_ && !FindState(defaultClip_->Name())) AddClip(defaultClip_);
}

// An unknown name changes nothing, so what was playing goes on. A known one restarts from 0 even
// if it is already playing.
bool ClipPlayer::Play(std::string_view name) {
    State* chosen = FindState(name);
    if (!chosen) return false;
    for (auto& s : states_) s->enabled = false;
    chosen->enabled = true;
    chosen->time = 0.0f;
    fresh_.clear();
    fresh_.push_back(chosen);
    return true;
}

bool ClipPlayer::Play() {
    return defaultClip_ && Play(defaultClip_->Name());
}

void ClipPlayer::Stop() {
    for (auto& s : states_) {
        s->enabled = false;
        s->time = 0.0f;
    }
    fresh_.clear();
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const State* s = FindState(name);
    return s && s->enabled;
}

void ClipPlayer::Sample(AnimationTarget& target) const {
    for (const auto& s : states_) {
        if (s->enabled && s->weight > 0.0f) s->clip->Sample(s->time, target);
    }
}

void ClipPlayer::Update(float seconds, AnimationTarget& target) {
    passed_.clear();
    for (auto& s : states_) {
        if (!s->enabled) continue;
        const float from = s->time;
        s->time += seconds * s->speed;
        const float length = s->Length();
        // With a length of 2, a step of 0.2 from 1.9 reaches 2.1 and is cut back to 2. Events up
        // to the end and the last pose still come through before the state is disabled below.
        const bool ends = s->clip->Wrap() == ClipWrap::Once && s->time >= length;
        if (ends) s->time = length;
        const bool fresh = std::find(fresh_.begin(), fresh_.end(), s.get()) != fresh_.end();
        if (s->time >= from) {
            s->clip->ForEachEventBetween(from, s->time, fresh, [&](const AnimationEvent& e) {
                passed_.push_back({s->clip, &e});
            });
        }
        if (s->weight > 0.0f) s->clip->Sample(s->time, target);
        if (ends) s->enabled = false;
    }
    fresh_.clear();
    if (passed_.empty() || !onEvent_) return;
    // A handler may play, stop or remove clips: run from a batch of our own.
    std::vector<Passed> batch;
    batch.swap(passed_);
    // The copy keeps the running handler alive should onEvent_ be replaced during the loop. Unlike
    // in Animator, the rest of the batch still runs after a handler plays something else.
    EventHandler handler = onEvent_;
    for (const Passed& p : batch) {
        try {
            handler(*p.event);
        } catch (...) {
            KVT::Common::KVTLogger::LogCurrentException("ClipPlayer",
                                                        "animation event " + p.event->name);
        }
    }
    batch.clear();
    // Gives the storage back for the next frame, unless a nested Update has filled passed_
    // meanwhile.
    if (passed_.empty()) passed_.swap(batch);
}

}  // namespace Engine::Anim
