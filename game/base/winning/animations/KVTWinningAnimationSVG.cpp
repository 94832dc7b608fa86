/*
 * Plays a winning animation in which the cards form a figure read from SVG text, perform as a
 * group and then leave. The constructor parses the text once into figure_, the reference that the
 * performance measures from, while cardDestinations is the working copy that it changes.
 * StartSequence restores that copy and clears the last run's state before the cascade base takes
 * over, and the overrides supply the begin places, the performance and the exit flights. Styles
 * that move the whole figure write figureShift and figureTurnZ, the others write single
 * destinations. Both lists are matched by index, so they must keep the same order and length.
 */
#include "game/base/winning/animations/KVTWinningAnimationSVG.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"
#include "game/base/winning/animations/KVTWinningAnimationSVGParser.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

namespace {

using Tween = UI::KVTTweenerBase;
constexpr float kPi = std::numbers::pi_v<float>;

// Works for enums whose values run from 0 without gaps and end in COUNT: the integer range leaves
// out its upper end, so COUNT itself is never drawn.
template <class Enum>
Enum RandomValue() {
    return static_cast<Enum>(
        KVTWinningAnimationRandom::Range(0, static_cast<std::int32_t>(Enum::COUNT)));
}
bool Coin() {
    return KVTWinningAnimationRandom::Range(0, 2) == 0;
}
// 0 -> 1 -> 0 over twice `each`, linear, once.
float PingPongOnce(float u, float each) {
    // With each = 0.4 the result is 0.5 at u = 0.2, 1 at 0.4, 0.5 again at 0.6 and 0 from 0.8 on,
    // so a card that has finished rests at its plain value.
    if (u <= 0.0f || u >= 2.0f * each) return 0.0f;
    return u < each ? u / each : (2.0f * each - u) / each;
}
Engine::Quaternion TurnZ(float degrees) {
    return Engine::Quaternion::AngleAxis(degrees, {0, 0, 1});
}

}  // namespace

// The table follows the order of the enum, so a new value needs its name at the same place. The
// modulo keeps the index inside the table: COUNT, being 3, gives the first name.
std::string KVTWinningAnimationSVG::Name(BeginType v) {
    static constexpr std::array<const char*, 3> n{"BASIC_DEAL", "DEAL_CORNERS", "PINPOINT"};
    return n[static_cast<std::size_t>(v) % n.size()];
}
std::string KVTWinningAnimationSVG::Name(PerformanceType v) {
    static constexpr std::array<const char*, 10> n{
        "THROB",         "WAVE_SCALE",    "WAVE_ROTATE", "WAVE_FLIP", "WAVE_FLIP_3D",
        "TRAVEL_SPIRAL", "TRAVEL_BOUNCE", "REASSEMBLE",  "TILT",      "SWING"};
    return n[static_cast<std::size_t>(v) % n.size()];
}
std::string KVTWinningAnimationSVG::Name(EndType v) {
    static constexpr std::array<const char*, 7> n{
        "SPLIT_HORIZONTAL", "SPLIT_VERTICAL", "SPLIT_FOUR_WAYS", "EXPLODE_CENTER", "RAIN",
        "VANISHING_POINT",  "MOVE_TO_CORNERS"};
    return n[static_cast<std::size_t>(v) % n.size()];
}
std::string KVTWinningAnimationSVG::Name(WaveScanType v) {
    static constexpr std::array<const char*, 3> n{"SCAN_HORIZONTAL", "SCAN_VERTICAL",
                                                  "SCAN_ORDERING"};
    return n[static_cast<std::size_t>(v) % n.size()];
}

// Callers divide by the result or use it as a number of cycles, so it is at least 1 even for zero
// or negative input. For example 2.4 and 2.5 both give 2, and 3.5 gives 4.
std::int32_t KVTWinningAnimationSVG::Count(float value) {
    const auto n = static_cast<std::int32_t>(std::nearbyint(value));  // half to even
    return n < 2 ? 1 : n;
}

KVTWinningAnimationSVG::KVTWinningAnimationSVG(KVTDeck* deck, Engine::Rect playfieldRect,
                                               Engine::Rect screenRect, Engine::Rect cardRect,
                                               std::string_view svgText, bool usesLegacyParser)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    // When parsing fails this holds only the places read before the error, possibly none, so the
    // methods below must cope with an empty or partial figure.
    cardDestinations =
        KVTWinningAnimationSVGParser::ParseShape(svgText, deck, cardRect, usesLegacyParser);
    figure_ = cardDestinations;
    RandomizePresentationTypes();
}

// Replaces the defaults of the style fields. The draws come one after another from the shared
// generator, so adding or moving one changes what the later ones receive.
void KVTWinningAnimationSVG::RandomizePresentationTypes() {
    beginType = RandomValue<BeginType>();
    performanceType = RandomValue<PerformanceType>();
    endType = RandomValue<EndType>();
    waveScanType = RandomValue<WaveScanType>();
    reverseWaveScan = Coin(), flipOrientation = Coin(), spiralClockwise = Coin();
    travelMovingLeft = Coin(), travelMovingUp = Coin();
}

std::string KVTWinningAnimationSVG::GetAdditionalDescription() const {
    return "(beginType=" + Name(beginType) + ",performType=" + Name(performanceType) +
           ",endType=" + Name(endType) + ",waveType=" + Name(waveScanType) + ")";
}

// Gives the point outside the playfield where a suit gathers: spades top left, diamonds top right,
// clubs bottom left, hearts bottom right, with y pointing up. It serves both the corner deal and
// the exit to the corners. A null card counts as a spade.
Engine::Vector2 KVTWinningAnimationSVG::SuitCorner(const KVTCard* card) const {
    float gx = 1.0f, gy = 1.0f;
    for (const auto& d : figure_) gx = std::max(gx, d.scale.x), gy = std::max(gy, d.scale.y);
    // An upper bound for the diagonal of the largest card in the figure, whichever way it is
    // turned. Half of it is added to half the playfield, so a card centred on the corner is wholly
    // out of view. A 3 by 4 card at scale 1 gives 1.41 * 5 = 7.07, and a playfield 20 wide then
    // gives fx = 13.54.
    const float c = std::hypot(gx, gy) * std::hypot(cardRect_.width, cardRect_.height);
    const float fx = (c + playfieldRect_.width) / 2.0f, fy = (c + playfieldRect_.height) / 2.0f;
    switch (card ? card->GetSuit() : KVTCard::Suit::Spades) {
        case KVTCard::Suit::Diamonds:
            return {fx, fy};
        case KVTCard::Suit::Clubs:
            return {-fx, -fy};
        case KVTCard::Suit::Hearts:
            return {fx, -fy};
        default:
            return {-fx, fy};
    }
}

void KVTWinningAnimationSVG::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    // An earlier run may have left scaled, turned or scattered places behind, so the working copy
    // starts again from the figure. This has to happen before the base start, which works on
    // cardDestinations.
    cardDestinations = figure_;
    figureShift = {0, 0, 0};
    figureTurnZ = 0.0f;
    waveStarts_.clear();
    waveReversed_.clear();
    KVTWinningAnimationCascade::StartSequence(std::move(onComplete));
    // The start gave every place its z.
    for (std::size_t i = 0; i < figure_.size(); ++i)
        figure_[i].position.z = cardDestinations[i].position.z;
    availablePerformance_ = availablePerformanceDuration();
    scatteredPositions_.clear();
    scatteredTurns_.clear();
    // A figure scale of zero cannot be divided by below. The scattered lists then stay empty,
    // which the REASSEMBLE update detects by their size.
    if (performanceType != PerformanceType::REASSEMBLE || figureScale() == 0.0f) return;
    // The begin flights go to scattered places; the figure forms in the performance.
    KVTWinningAnimationCardDestination origin;
    // A default destination shows where the figure's own origin lands on the playfield.
    // Subtracting it and dividing by the scale turns a playfield point into figure coordinates:
    // with o.x = 10 and scale 2, x = 30 becomes 10.
    const Engine::Vector3 o = FittedPosition(origin);
    const auto& p = playfieldRect_;
    using R = KVTWinningAnimationRandom;
    for (auto& d : cardDestinations) {
        const float x = R::Range(p.x, p.x + p.width), y = R::Range(p.y, p.y + p.height);
        scatteredPositions_.push_back(
            {(x - o.x) / figureScale(), (y - o.y) / figureScale(), d.position.z});
        scatteredTurns_.push_back(R::Range(0.0f, 360.0f));
        d.position = scatteredPositions_.back();
        d.rotation = TurnZ(scatteredTurns_.back());
    }
}

// Sets only the start of the begin flights. BASIC_DEAL leaves the cards where they lie, and the
// other two styles keep each card's z so that the stacking order survives.
void KVTWinningAnimationSVG::PositionCardsForBeginning() {
    for (const auto& d : cardDestinations) {
        if (!d.card) continue;
        auto& t = d.card->GetTransform();
        const float z = t.LocalPosition().z;
        if (beginType == BeginType::DEAL_CORNERS) {
            const auto c = SuitCorner(d.card);
            t.SetLocalPosition({c.x, c.y, z});
        } else if (beginType == BeginType::PINPOINT) {
            t.SetLocalPosition({0, 0, z});
            const auto s = t.LocalScale();
            // Zero width and height make the card invisible at the centre until its flight makes
            // it grow.
            t.SetLocalScale({0, 0, s.z});
        }
    }
}

// Turns the place of destination k along the scan direction into a share from 0 to 1 of the reach
// c. With x from -3 to 1 and c = 2, a card at x = 0 has share 0.75 and waits 1.5, or 0.5 when the
// scan is reversed. It reads figure_, not the moving copy, so delays stay constant during a wave;
// k must be a valid index unless the figure is empty.
float KVTWinningAnimationSVG::WaveDelay(std::size_t k, float c) const {
    if (figure_.empty()) return 0.0f;
    const bool byY = waveScanType != WaveScanType::SCAN_HORIZONTAL;
    float lo = byY ? figure_[0].position.y : figure_[0].position.x, hi = lo;
    for (const auto& d : figure_) {
        const float v = byY ? d.position.y : d.position.x;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    float share = 0.0f;
    if (waveScanType == WaveScanType::SCAN_ORDERING) {
        // Goes by the order in the drawing instead of by position; 52 is a full deck, so card 26
        // waits half the reach.
        share = static_cast<float>(k) / 52.0f;
    } else if (hi - lo > 1e-6f) {  // a figure of one row or column has no spread
        const float v = byY ? figure_[k].position.y : figure_[k].position.x;
        share = (v - lo) / (hi - lo);
    }
    const float d = c * share;
    // The reach turns negative when the waves are very short. The upper bound is raised to 0 then,
    // because clamp needs its lower bound not to exceed the upper one, and all cards start
    // together.
    return std::clamp(reverseWaveScan ? c - d : d, 0.0f, std::max(c, 0.0f));
}

// Plans the waves and leaves their drawing to ApplyWaves. It appends to the lists that
// StartSequence emptied, so a second call within one run would add the waves again.
void KVTWinningAnimationSVG::DoPerformanceAnimation() {
    const float A = availablePerformance_, P = performanceDuration;
    switch (performanceType) {
        case PerformanceType::WAVE_SCALE:
        case PerformanceType::WAVE_ROTATE:
        case PerformanceType::WAVE_FLIP:
        case PerformanceType::WAVE_FLIP_3D:
            // Keeps the usual rhythm of three waves per full performance when time is short: A = 4
            // and P = 6 give Count(2) = 2 waves. The count is never below one.
            if (limited() && P > 0.0f) numWaves = Count(3.0f * A / P);
            for (std::int32_t i = 0; i < numWaves; ++i) {
                // Three waves over P = 6 start at 0, 2 and 4.
                waveStarts_.push_back(P * static_cast<float>(i) / static_cast<float>(numWaves));
                reverseWaveScan = !reverseWaveScan;  // successive waves run opposite ways
                waveReversed_.push_back(reverseWaveScan);
            }
            break;
        default:
            break;
    }
}

// Rebuilds each card's scale and rotation from the figure on every update, so the result depends
// only on t and no rounding error builds up. Where several waves have reached a card, the later
// one overwrites the earlier.
void KVTWinningAnimationSVG::ApplyWaves(float t) {
    // The reach is the time over which a wave spreads across the figure. The 0.8 is the longest
    // motion of a single card, so with A = 6 and three waves the last card starts after 1.2 and
    // finishes at 2, the length of one wave.
    const float c = availablePerformance_ / static_cast<float>(std::max(numWaves, 1)) - 0.8f;
    const bool keepReverse = reverseWaveScan;
    for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
        auto& d = cardDestinations[i];
        const auto& f = figure_[i];
        d.scale = f.scale;
        d.rotation = f.rotation;
        for (std::size_t w = 0; w < waveStarts_.size(); ++w) {
            // WaveDelay reads the direction from this member, so each wave's own direction is put
            // there for the call and the previous value comes back after the loops.
            reverseWaveScan = waveReversed_[w];
            const float u = t - waveStarts_[w] - WaveDelay(i, c);
            if (u < 0.0f) continue;
            switch (performanceType) {
                case PerformanceType::WAVE_SCALE:
                    // Peaks at one and a half times the figure's scale when u = 0.4.
                    d.scale = f.scale * (1.0f + 0.5f * PingPongOnce(u, 0.4f));
                    break;
                case PerformanceType::WAVE_ROTATE:
                    // The turn passes 180 degrees at u = 0.4 and would reach a full 360 at 0.8,
                    // which looks the same as the resting rotation, so the card does not jump when
                    // this branch stops applying.
                    if (u < 0.8f)
                        d.rotation =
                            f.rotation * TurnZ((reverseWaveScan ? -360.0f : 360.0f) * u / 0.8f);
                    break;
                case PerformanceType::WAVE_FLIP: {
                    // Narrows the card to nothing at u = 0.4 and opens it again, which imitates a
                    // flip by scale alone.
                    const float k = 1.0f - PingPongOnce(u, 0.4f);
                    d.scale = flipOrientation
                                  ? Engine::Vector3{f.scale.x * k, f.scale.y, f.scale.z}
                                  : Engine::Vector3{f.scale.x, f.scale.y * k, f.scale.z};
                    break;
                }
                case PerformanceType::WAVE_FLIP_3D:
                    // One whole turn added to the place's x or y angle: the
                    // card tumbles about the figure's horizontal or vertical
                    // axis, not about its own turned ones.
                    if (u < 0.4f) {
                        const Engine::Vector3 e = f.rotation.ToEuler();
                        const float turn = 360.0f * u / 0.4f;
                        d.rotation = Engine::Quaternion::Euler(
                            flipOrientation ? Engine::Vector3{e.x + turn, e.y, e.z}
                                            : Engine::Vector3{e.x, e.y + turn, e.z});
                    }
                    break;
                default:
                    break;
            }
        }
    }
    reverseWaveScan = keepReverse;
}

void KVTWinningAnimationSVG::DoPerformanceUpdate(float dt, float t) {
    const float A = availablePerformance_, P = performanceDuration;
    const float m = std::min(playfieldRect_.width, playfieldRect_.height);
    const auto size = figureSize();
    switch (performanceType) {
        case PerformanceType::THROB: {
            // A shortened performance stretches or squeezes the beat so that a whole number fits:
            // A = 3 gives Count(2.4) = 2 throbs of 1.5 each, and the figure ends at its plain
            // size.
            const float q = limited() ? A / static_cast<float>(Count(A / 1.25f)) : 1.25f;
            // Runs from 0 to 2 within a throb. The second half is mirrored, so growing and
            // shrinking follow the same curve, up to 1.225 times the scale.
            const float phase = std::fmod(t, q) / (q / 2.0f);
            const float f = phase < 1.0f ? Tween::SineOut(phase) : Tween::SineOut(2.0f - phase);
            for (std::size_t i = 0; i < cardDestinations.size(); ++i)
                cardDestinations[i].scale = figure_[i].scale * (1.0f + 0.225f * f);
            break;
        }
        case PerformanceType::WAVE_SCALE:
        case PerformanceType::WAVE_ROTATE:
        case PerformanceType::WAVE_FLIP:
        case PerformanceType::WAVE_FLIP_3D:
            ApplyWaves(t);
            break;
        case PerformanceType::TRAVEL_SPIRAL: {
            if (A <= 0.0f || P <= 0.0f) break;
            const float u = t / A;
            // In radians, and equal to 30 * t / P: a shorter performance makes fewer turns at the
            // same speed.
            float angle = u * 30.0f * A / P;
            if (!spiralClockwise) angle = -angle;
            // Grows to half the smaller playfield side at mid-time and shrinks back. Past the end
            // u exceeds 1 and the maximum holds the radius at 0, so the figure stays at its
            // centre.
            const float radius = m / 2.0f * 2.0f * std::max(0.0f, std::min(u, 1.0f - u));
            figureShift = {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
            break;
        }
        case PerformanceType::TILT: {
            if (A <= 0.0f || P <= 0.0f) break;
            // The number of swings is a multiple of one half, so the sine is back at zero when the
            // time is up and the figure ends upright.
            const float a = limited() ? 0.5f * static_cast<float>(Count(4.0f * A / P)) : 2.0f;
            const float phi = std::sin(t / (A / a) * 2.0f * kPi) * 10.0f;
            const float by = size.y;
            // The figure leans by twice phi, up to 20 degrees, while its shift follows a circle
            // around a point size.y below its resting place. At 20 degrees and size.y = 10 the
            // shift is about (-3.42, -0.60) and the turn 20, so it rocks as if held at that point.
            const float r = 2.0f * phi * kPi / 180.0f;
            const float px = -std::sin(r) * by, py = std::cos(r) * by;
            figureShift = {px, py - by, 0.0f};
            figureTurnZ = std::atan2(py, px) * 180.0f / kPi - 90.0f;
            break;
        }
        case PerformanceType::TRAVEL_BOUNCE: {
            const auto& p = playfieldRect_;
            const float ox = centerOnRectParameters() ? p.x + p.width / 2.0f : 0.0f;
            const float oy = centerOnRectParameters() ? p.y + p.height / 2.0f : 0.0f;
            // Unlike the other travels, this one adds a step for each update to the last shift, so
            // it depends on StartSequence having set the shift to zero. The origin is added for
            // the edge tests and taken off again when the shift is stored.
            const float x = ox + figureShift.x + (travelMovingLeft ? -400.0f : 400.0f) * dt;
            const float y = oy + figureShift.y + (travelMovingUp ? 400.0f : -400.0f) * dt;
            // The figure turns back when a point a quarter of its size from the centre crosses the
            // edge. Each edge is tested only while moving towards it; otherwise a figure still
            // beyond the edge would change direction on every update.
            if ((travelMovingLeft && x - size.x / 4.0f < p.x) ||
                (!travelMovingLeft && x + size.x / 4.0f > p.x + p.width))
                travelMovingLeft = !travelMovingLeft;
            if ((!travelMovingUp && y - size.y / 4.0f < p.y) ||
                (travelMovingUp && y + size.y / 4.0f > p.y + p.height))
                travelMovingUp = !travelMovingUp;
            figureShift = {x - ox, y - oy, 0.0f};
            break;
        }
        case PerformanceType::REASSEMBLE: {
            if (scatteredPositions_.size() != cardDestinations.size()) break;
            // The figure is complete after four fifths of the time and then holds still: A = 5
            // gives 4 of gathering and 1 of rest.
            const float span = A * 4.0f / 5.0f;
            const float u = span > 0.0f ? std::min(1.0f, t / span) : 1.0f;
            for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
                auto& d = cardDestinations[i];
                d.position = Engine::Vector3::Lerp(scatteredPositions_[i], figure_[i].position, u);
                d.rotation =
                    Engine::Quaternion::Slerp(TurnZ(scatteredTurns_[i]), figure_[i].rotation, u);
            }
            break;
        }
        case PerformanceType::SWING: {
            if (A <= 0.0f || P <= 0.0f) break;
            const float a = limited() ? static_cast<float>(Count(3.0f * A / P)) : 3.0f;
            const float period = A / a;
            // Each period is one full turn with a slow start and end. The drop from 360 back to 0
            // between periods does not show, and a whole number of periods ends upright.
            figureTurnZ = 360.0f * Tween::QuarticInOut(std::fmod(t, period) / period);
            break;
        }
        default:
            break;
    }
}

// Chooses the target, and where needed the delay and final scale, of the flight that takes card k
// away. Offsets of 1.4 times the playfield carry a card from any point inside it past the opposite
// edge.
KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationSVG::MoveCardToEndPosition(
    std::size_t k, Engine::Vector3 from) {
    const float W = playfieldRect_.width, H = playfieldRect_.height;
    ExitFlight f{from, endDuration - 0.05f};
    const bool even = k % 2 == 0;
    const auto& p = playfieldRect_;
    switch (endType) {
        case EndType::SPLIT_FOUR_WAYS:
            // Of each four cards the first goes right, the second left, the third up and the
            // fourth down.
            if (k % 4 < 2)
                f.to.x += even ? 1.4f * W : -1.4f * W;
            else
                f.to.y += even ? 1.4f * H : -1.4f * H;
            break;
        case EndType::SPLIT_HORIZONTAL:
            f.to.x += even ? 1.4f * W : -1.4f * W;
            break;
        case EndType::SPLIT_VERTICAL:
            f.to.y += even ? 1.4f * H : -1.4f * H;
            break;
        case EndType::EXPLODE_CENTER: {
            const float ox =
                (centerOnRectParameters() ? p.x + p.width / 2.0f : 0.0f) + figureShift.x;
            const float oy =
                (centerOnRectParameters() ? p.y + p.height / 2.0f : 0.0f) + figureShift.y;
            // The direction runs from the figure's present centre, including any travel shift,
            // through the card. A card exactly on the centre has angle 0 and leaves to the right.
            const float t = std::atan2(from.y - oy, from.x - ox);
            const float reach = std::hypot(1.4f * W, 1.4f * H);
            f.to.x += std::cos(t) * reach;
            f.to.y += std::sin(t) * reach;
            break;
        }
        case EndType::RAIN:
            f.to.y -= 1.4f * H;
            // The flight is shorter by the largest possible delay, so even the last drop lands
            // within the duration set above.
            f.duration -= 0.4f;
            f.delay = KVTWinningAnimationRandom::Range(0.0f, 0.4f);
            break;
        case EndType::VANISHING_POINT:
            // After a bounce the figure may be far from the middle, so the cards shrink into its
            // present centre instead of the playfield's.
            if (performanceType == PerformanceType::TRAVEL_BOUNCE)
                f.to.x = figureShift.x + (centerOnRectParameters() ? p.x + p.width / 2.0f : 0.0f),
                f.to.y = figureShift.y + (centerOnRectParameters() ? p.y + p.height / 2.0f : 0.0f);
            else
                f.to.x = p.x + p.width / 2.0f, f.to.y = p.y + p.height / 2.0f;
            f.changesScale = true;
            if (k < cardDestinations.size() && cardDestinations[k].card)
                f.toScale = {0, 0, cardDestinations[k].card->GetTransform().LocalScale().z};
            break;
        case EndType::MOVE_TO_CORNERS: {
            const auto c =
                SuitCorner(k < cardDestinations.size() ? cardDestinations[k].card : nullptr);
            f.to.x = c.x, f.to.y = c.y;
            break;
        }
        default:
            return KVTWinningAnimationCascade::MoveCardToEndPosition(k, from);
    }
    return f;
}

}  // namespace KVT::Common
