#pragma once
// One statistics row of the framework's results screen: a title, two values
// (a counted one counts up after the screen's entrance and bounces when it
// lands), an optional leaderboard rank drawn in the highlight colour, and a
// personal-record star that turns while the screen shows.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "game/results/KVTResultsData.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {

class KVTResultsElementsRow : public Engine::Component {
public:
    using SoundPlayer = std::function<void(std::string_view hook)>;
    static constexpr float CONGRATULATIONS_ANIMATION_DURATION = 0.55f;
    static constexpr float VALUE_COUNT_UP_DURATION = 1.0f;
    static constexpr KVTTweenerBase::TweenEasing VALUE_COUNT_UP_EASING =
        KVTTweenerBase::TweenEasing::QuadOut;
    static constexpr float VALUE_COUNT_UP_END_BOUNCE_DURATION = 0.15f;
    static constexpr KVTTweenerBase::TweenEasing VALUE_COUNT_UP_END_BOUNCE_EASING =
        KVTTweenerBase::TweenEasing::QuadOut;
    static constexpr float VALUE_COUNT_UP_END_BOUNCE_SCALE_AMOUNT = 1.4f;
    static constexpr float SCORE_COUNT_UP_AUDIO_INTERVAL_TIME = 0.08f;

    static void DescribeFields(Engine::FieldTable<KVTResultsElementsRow>& t);
    void OnDestroyed() override;

    // Score sounds play only when asked and when there is a player.
    void Configure(const KVTResultsData::KVTResultDataRow& row, bool playScoreSounds,
                   SoundPlayer playSound);
    void SetRowTitle(const std::string& text);
    void SetLeftColumnValue(const KVTIResultsValue* value);
    // The star shows, plays and turns once a turn per rotationDuration seconds.
    void StartRecordStar(float rotationDuration);
    void StopRecordStar();
    bool IsCountingUp() const;

    Engine::Handle<Engine::UI::Label> rowTitle;
    Engine::Handle<Engine::UI::Label> leftColumnValue;
    Engine::Handle<Engine::UI::Label> rightColumnValue;
    Engine::Handle<Engine::UI::Label> leaderboardRanking;
    Engine::Handle<Engine::Object> personalRecordStar;
    Engine::Color normalColor{1, 1, 1, 1};
    Engine::Color highlightedColor{1, 0.85f, 0.2f, 1};

private:
    void SetColumnValue(const Engine::Handle<Engine::UI::Label>& label,
                        const KVTIResultsValue* value, bool withSounds);
    void StopTicking();

    bool shouldPlayScoreAudio_ = false;
    SoundPlayer playSound_;
    std::vector<KVTTweenerPtr> tweens_;
    KVTTweenerPtr starRotationTweener_;
    std::shared_ptr<Timer::KVTIntervalTimer> scoreCountUpAudioTimer_;
};

}  // namespace KVT::UI
