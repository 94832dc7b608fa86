/*
 * Builds a 440 Hz sine in memory, then writes header and samples byte by byte, low byte first, so
 * the file does not depend on the machine's byte order.
 */
#pragma once
// Writes a short mono 16-bit PCM tone as a WAV file, for audio tests.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Engine::Audio::Testing {

inline void WriteToneWav(const std::string& path, double seconds, int rate = 22050,
                         double amplitude = 8000.0) {
    // Part samples are cut off: 0.5 s at 22050 Hz gives 11025.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::int16_t> pcm(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        pcm[i] =
            static_cast<std::int16_t>(amplitude * std::sin(2.0 * 3.14159265 * 440.0 * i / rate));
    }
    auto u32 = [](std::ofstream& o, std::uint32_t v) {
        for (int b = 0; b < 4; ++b) o.put(static_cast<char>((v >> (8 * b)) & 0xFF));
    };
    auto u16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(static_cast<char>(v & 0xFF));
        o.put(static_cast<char>(v >> 8));
    };
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream o(path, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to its own end: 36 more header bytes plus the data,
    // so 11025 samples give 36 + 22050 = 22086.
    u32(o, 36 + dataBytes);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, static_cast<std::uint32_t>(rate));
    u32(o, static_cast<std::uint32_t>(rate) * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, dataBytes);
    for (std::int16_t s : pcm) u16(o, static_cast<std::uint16_t>(s));
}

}  // namespace Engine::Audio::Testing
