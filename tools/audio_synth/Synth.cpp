/*
 * Mixes short mono effects by adding tones and filtered noise into one array of doubles, then
 * turns that array into WAV bytes. Tone and Noise add to what is there, so calls may overlap in
 * time and the sum may pass 1.0. Normalise brings it back into range and so belongs after the last
 * of them and before EncodeWav, which clips whatever is still outside. WriteWav only saves
 * EncodeWav's bytes.
 */
#include "tools/audio_synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace Synth {

namespace {

double Envelope(double t, double attack, double decay) {
    const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // Decay counts from the end of the attack: with attack 0.002 and decay 0.03 the level is 0.5
    // at 1 ms, 1 at 2 ms and about 0.37 at 32 ms.
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutText(std::vector<std::uint8_t>& out, const char* text) {
    for (; *text != 0; ++text) out.push_back(static_cast<std::uint8_t>(*text));
}

}  // namespace

Buffer::Buffer(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

void Buffer::Tone(double start, double length, double hz, double endHz, double level, double attack,
                  double decay) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double f = hz + (endHz - hz) * (t / length);
        // The phase is summed step by step because the pitch changes; the sine of f times t would
        // overshoot the glide.
        phase += 2.0 * std::numbers::pi * f / kSampleRate;
        // A soft tail over the last 5 ms keeps the end free of clicks.
        const double tail = std::min(1.0, (length - t) / 0.005);
        samples_[first + i] += level * Envelope(t, attack, decay) * tail * std::sin(phase);
    }
}

void Buffer::Noise(double start, double length, double brightness, double level, double attack,
                   double decay) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    double low = 0.0;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        // The state carries over between calls, so two bursts in one buffer differ. Unsigned
        // overflow wraps, which the generator relies on.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        // The top 24 bits divided by 2^23 give 0 up to 2, so white runs from -1 to just under 1.
        const double white = static_cast<double>(noiseState_ >> 8) / (1u << 23) - 1.0;
        low += brightness * (white - low);
        const double t = static_cast<double>(i) / kSampleRate;
        const double tail = std::min(1.0, (length - t) / 0.005);
        samples_[first + i] += level * Envelope(t, attack, decay) * tail * low;
    }
}

void Buffer::Normalise(double peak) {
    double top = 0.0;
    for (double s : samples_) top = std::max(top, std::abs(s));
    // Silence stays as it is; dividing by its zero peak would fill the buffer with NaN.
    if (top <= 0.0) return;
    for (double& s : samples_) s *= peak / top;
}

std::vector<std::uint8_t> Buffer::EncodeWav() const {
    std::vector<std::uint8_t> out;
    const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // Counts everything after these first 8 bytes: 1102 samples make 2204 data bytes, 2240 here
    // and a file of 2248.
    PutU32(out, 36 + dataBytes);
    PutText(out, "WAVEfmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kSampleRate);
    PutU32(out, kSampleRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutText(out, "data");
    PutU32(out, dataBytes);
    for (double s : samples_) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}

bool Buffer::WriteWav(const std::string& path) const {
    const auto bytes = EncodeWav();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace Synth
