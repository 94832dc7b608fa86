#pragma once
// A very small synthesiser for short effects: tones and filtered noise shaped
// by attack/decay envelopes, mixed into one mono buffer and written as 16-bit
// PCM WAV. Deterministic: the noise comes from a fixed-seed generator.
#include <cstdint>
#include <string>
#include <vector>

namespace Synth {

inline constexpr int kSampleRate = 22050;

class Buffer {
public:
    explicit Buffer(double seconds);

    // A sine tone gliding from `hz` to `endHz`, with an attack and an
    // exponential decay (the time for the level to fall to about 1/e).
    void Tone(double start, double length, double hz, double endHz, double level, double attack,
              double decay);
    // Noise through a one-pole low-pass (0..1, higher is brighter), with the same envelope.
    void Noise(double start, double length, double brightness, double level, double attack,
               double decay);
    // Scales the peak to `peak` (0..1).
    void Normalise(double peak);
    bool WriteWav(const std::string& path) const;
    // The file as WriteWav would write it.
    std::vector<std::uint8_t> EncodeWav() const;
    std::size_t Size() const { return samples_.size(); }

private:
    std::vector<double> samples_;
    std::uint32_t noiseState_ = 0x1234567u;
};

}  // namespace Synth
