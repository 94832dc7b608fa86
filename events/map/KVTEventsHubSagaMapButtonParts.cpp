#include "events/map/KVTEventsHubSagaMapButtonParts.h"

#include <cmath>
#include <exception>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

std::string FormatLevelNumber(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[static_cast<std::size_t>(i)]);
    }
    return value < 0 ? "-" + out : out;
}

const KVTSagaMapClipPlayer::ClipPtr* KVTSagaMapClipPlayer::Find(std::string_view name) const {
    for (const auto& clip : clips)
        if (clip && clip->Name() == name) return &clip;
    return nullptr;
}

bool KVTSagaMapClipPlayer::Play(std::string_view name, bool loop, std::function<void()> done) {
    const ClipPtr* clip = Find(name);
    if (!clip) return false;
    current_ = *clip;
    time_ = 0.0f;
    playing_ = true;
    looping_ = loop;
    done_ = loop ? nullptr : std::move(done);
    return true;
}

void KVTSagaMapClipPlayer::Stop() {
    current_ = nullptr;
    playing_ = false;
    done_ = nullptr;
}

void KVTSagaMapClipPlayer::Advance(float seconds) {
    if (!playing_ || !current_) return;
    const float length = current_->Length();
    time_ += seconds;
    if (looping_) {
        time_ = length > 0.0f ? std::fmod(time_, length) : 0.0f;
        return;
    }
    if (time_ < length) return;
    time_ = length;
    playing_ = false;
    // The callback may play the next clip: it is taken out first.
    auto done = std::move(done_);
    done_ = nullptr;
    if (!done) return;
    try {
        done();
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(e.what());
    }
}

void KVTSagaMapHighestLevelEffect::Advance(float seconds) {
    if (!active) return;
    playTime += seconds;
    if (loops)
        playTime = duration > 0.0f ? std::fmod(playTime, duration) : 0.0f;
    else if (playTime > duration)
        playTime = duration;
}

void ToggleEffect(KVTSagaMapHighestLevelEffect& effect, bool show, bool hideImmediately,
                  const std::function<void(float, std::function<void()>)>& after) {
    if (!effect.exists) return;
    if (show) {
        if (!effect.active) effect.playTime = 0.0f;
        effect.active = true;
    } else if (hideImmediately || !after) {
        effect.active = false;
    } else {
        // It finishes the pass it is in, then goes.
        const float rest = effect.duration - effect.playTime;
        after(rest > 0.0f ? rest : 0.0f, [&effect] { effect.active = false; });
    }
}

}  // namespace KVT::Events
