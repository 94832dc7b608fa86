// Generates every sound effect of the game into a folder, each as a few
// variants ("card_slide_1.wav" ...) so that hooks with several sounds vary.
//   rummy_audio_synth <folder>           writes the files
//   rummy_audio_synth --check <folder>   fails when the files there differ
//                                        (beyond a rounding step) from what it would write
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tools/audio_synth/Synth.h"

namespace {

using Synth::Buffer;

// Each recipe draws one variant; `v` (0, 1, 2) shifts pitch and timing a little.
struct Recipe {
    // Stem of the file names: "tick" gives tick_1.wav to tick_3.wav and tick_soft.wav.
    const char* name;
    // Length of the buffer; Tone and Noise drop whatever a recipe places beyond it.
    double seconds;
    std::function<void(Buffer&, double v)> draw;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"card_slide", 0.22,
         [](Buffer& b, double v) { b.Noise(0, 0.22, 0.25 + 0.05 * v, 0.8, 0.03, 0.07); }},
        {"card_flip", 0.12,
         [](Buffer& b, double v) {
             b.Noise(0, 0.05, 0.6, 0.7, 0.002, 0.012);
             // The second burst starts at 45, 50 or 55 ms and ends by 115 ms, inside the 120 ms
             // buffer.
             b.Noise(0.045 + 0.005 * v, 0.06, 0.5, 0.5, 0.002, 0.015);
         }},
        {"card_drop", 0.18,
         [](Buffer& b, double v) {
             b.Noise(0, 0.06, 0.3, 0.8, 0.001, 0.02);
             b.Tone(0, 0.18, 150 - 15 * v, 90, 0.6, 0.002, 0.05);
         }},
        {"shuffle", 0.7,
         [](Buffer& b, double v) {
             // Bursts of 50 ms every 45 ms, so neighbours overlap slightly; the last ends at 0.641
             // s at the latest.
             for (int i = 0; i < 14; ++i)
                 b.Noise(i * 0.045 + 0.003 * v, 0.05, 0.45, 0.6, 0.002, 0.012);
         }},
        {"button", 0.09,
         [](Buffer& b, double v) { b.Tone(0, 0.09, 880 + 60 * v, 820, 0.7, 0.002, 0.03); }},
        {"button_soft", 0.08,
         [](Buffer& b, double v) { b.Tone(0, 0.08, 620 + 40 * v, 560, 0.5, 0.002, 0.025); }},
        {"error", 0.3,
         [](Buffer& b, double v) {
             b.Tone(0, 0.13, 220 - 10 * v, 200, 0.6, 0.005, 0.08);
             // Starts 20 ms after the first tone ends, which keeps the two apart.
             b.Tone(0.15, 0.15, 180 - 10 * v, 160, 0.6, 0.005, 0.08);
         }},
        {"win", 0.9,
         [](Buffer& b, double v) {
             const double notes[] = {523.25, 659.25, 783.99, 1046.5};
             // Each note starts 0.12 s after the one before and all end together at 0.9 s, so they
             // pile up into a chord; main's Normalise absorbs the summed level.
             for (int i = 0; i < 4; ++i)
                 b.Tone(i * 0.12, 0.9 - i * 0.12, notes[i] * (1 + 0.02 * v),
                        notes[i] * (1 + 0.02 * v), 0.5, 0.01, 0.25);
         }},
        {"lose", 0.9,
         [](Buffer& b, double v) {
             const double notes[] = {392.0, 349.23, 311.13, 261.63};
             // The start pitch depends on v but the end pitch does not: v = 0 sinks by 2%, v = 1
             // holds steady and v = 2 rises from 0.96 to 0.98 of the note.
             for (int i = 0; i < 4; ++i)
                 b.Tone(i * 0.16, 0.9 - i * 0.16, notes[i] * (1 - 0.02 * v), notes[i] * 0.98, 0.5,
                        0.01, 0.18);
         }},
        {"chime", 0.45,
         [](Buffer& b, double v) {
             b.Tone(0, 0.45, 1318.5 + 40 * v, 1318.5 + 40 * v, 0.5, 0.003, 0.12);
             // Shifts by 60 against 40 to keep the two tones near a ratio of 3 to 2 in every
             // variant.
             b.Tone(0, 0.45, 1975.5 + 60 * v, 1975.5 + 60 * v, 0.2, 0.003, 0.08);
         }},
        {"whoosh", 0.35,
         [](Buffer& b, double v) { b.Noise(0, 0.35, 0.12 + 0.04 * v, 0.8, 0.15, 0.08); }},
        {"sparkle", 0.5,
         [](Buffer& b, double v) {
             const double notes[] = {2093.0, 2637.0, 3136.0, 2349.3};
             // The last note runs past the 0.5 s buffer and is cut there, when its envelope is
             // down to about 1%.
             for (int i = 0; i < 4; ++i)
                 b.Tone(i * 0.07 + 0.01 * v, 0.3, notes[i], notes[i], 0.35, 0.002, 0.06);
         }},
        {"tick", 0.05,
         [](Buffer& b, double v) { b.Tone(0, 0.05, 1500 + 100 * v, 1400, 0.6, 0.001, 0.012); }},
        {"reward", 0.6,
         [](Buffer& b, double v) {
             b.Tone(0, 0.3, 987.77 * (1 + 0.03 * v), 987.77, 0.5, 0.003, 0.08);
             b.Tone(0.09, 0.5, 1318.5 * (1 + 0.03 * v), 1318.5, 0.5, 0.003, 0.15);
         }},
        {"fill", 0.6,
         [](Buffer& b, double v) { b.Tone(0, 0.6, 300 + 30 * v, 900 + 30 * v, 0.4, 0.05, 0.6); }},
        {"pop", 0.12,
         [](Buffer& b, double v) { b.Tone(0, 0.12, 500 + 50 * v, 900, 0.6, 0.002, 0.03); }},
    };
    return recipes;
}

}  // namespace

// Same header, and every sample within two steps (floating-point rounding
// may differ between compilers and libraries).
bool SameSound(const std::vector<std::uint8_t>& made, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A missing file
    // reads as empty and fails the size test below.
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    // Sizes are compared first so that neither the header test nor the loop reads past the end of
    // the file's bytes.
    if (file.size() != made.size() || !std::equal(made.begin(), made.begin() + 44, file.begin()))
        return false;
    for (std::size_t i = 44; i + 1 < made.size(); i += 2) {
        // Rebuilds the little-endian sample; the cast brings back the sign, so bytes FE FF become
        // 65534 and then -2.
        const auto a = static_cast<std::int16_t>(made[i] | (made[i + 1] << 8));
        const auto b = static_cast<std::int16_t>(file[i] | (file[i + 1] << 8));
        if (std::abs(a - b) > 2) return false;
    }
    return true;
}

// Writes the file, or with `check` compares it; false (reported) on a fault.
bool Emit(const Buffer& buffer, const std::string& path, bool check) {
    if (check ? SameSound(buffer.EncodeWav(), path) : buffer.WriteWav(path)) return true;
    std::fprintf(stderr, check ? "%s differs from the synthesiser's output\n" : "cannot write %s\n",
                 path.c_str());
    return false;
}

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: %s [--check] <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[argc - 1];
    // Counted rather than returned at once, so one run reports every bad file.
    int failures = 0;
    for (const Recipe& recipe : Recipes()) {
        for (int v = 0; v < 3; ++v) {
            // A new buffer restarts the noise seed, so a sound does not depend on the recipes
            // drawn before it.
            Buffer buffer(recipe.seconds);
            recipe.draw(buffer, v);
            buffer.Normalise(0.8);
            const std::string path =
                folder + "/" + recipe.name + "_" + std::to_string(v + 1) + ".wav";
            if (!Emit(buffer, path, check)) ++failures;
            // The reduced-audio setting's quieter take of each sound.
            if (v == 0) {
                // Rescales the same samples in place, so it has to follow the Emit of the
                // full-level take.
                buffer.Normalise(0.25);
                if (!Emit(buffer, folder + "/" + recipe.name + "_soft.wav", check)) ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
