/*
 * Turns clip text into an animation clip in two steps: lines are split into fields and their keys
 * gathered by bone path and property, then each group becomes one track of three curves. Load only
 * fetches the text and passes the path on as the clip's name. A line that fails is logged with its
 * number and reading goes on.
 */
#include "game/base/winning/rigged/KVTWinningAnimationRigClip.h"

#include <charconv>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3DParser.h"

namespace KVT::Common {

namespace {

// The whole field must be a finite number: "1.5x" fails because characters are left over, and
// "inf" fails the last test although from_chars reads it.
bool Number(std::string_view text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

std::shared_ptr<Engine::Anim::AnimationClip> KVTWinningAnimationRigClip::Parse(
    std::string_view text, const std::string& name) {
    using Engine::Anim::AnimProperty;
    using Key = std::pair<std::string, AnimProperty>;
    // Each entry holds three key lists, for x, y and z. The map sorts by path, so order remembers
    // where each pair first appeared and the tracks follow the text.
    std::map<Key, std::vector<Engine::Anim::Keyframe>[3]> keys;
    std::vector<Key> order;
    float length = -1.0f;
    bool loop = false;
    int lineNumber = 0;
    for (std::string_view line : KVTWinningAnimationModel3DParser::Lines(text)) {
        ++lineNumber;
        std::vector<std::string_view> f;
        for (std::size_t i = 0; i < line.size();) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
            // Blanks at a line's end leave j equal to i, so no empty field is stored and front()
            // below has a character to read.
            if (j > i) f.push_back(line.substr(i, j - i));
            i = j;
        }
        if (f.empty() || f[0].front() == '#') continue;
        float v[4]{};
        bool ok = false;
        if (f[0] == "loop" && f.size() == 1) {
            ok = loop = true;
        } else if (f[0] == "length" && f.size() == 2) {
            ok = Number(f[1], length) && length >= 0.0f;
        } else if ((f[0] == "rotate" || f[0] == "move") && f.size() == 6) {
            ok = Number(f[2], v[0]) && Number(f[3], v[1]) && Number(f[4], v[2]) &&
                 Number(f[5], v[3]) && v[0] >= 0.0f;
            // Keys are added only when all four numbers read, which keeps the three lists equally
            // long: "rotate Hips 0.5 0 90 0" adds 0, 90 and 0 at time 0.5. Nothing here sorts them
            // by time.
            if (ok) {
                const Key key{std::string(f[1]), f[0] == "rotate" ? AnimProperty::LocalEulerAngles
                                                                  : AnimProperty::LocalPosition};
                // Must come before keys[key], which would create the entry and hide that it is
                // new.
                if (!keys.contains(key)) order.push_back(key);
                for (int c = 0; c < 3; ++c) keys[key][c].push_back({v[0], v[c + 1], 0.0f, 0.0f});
            }
        }
        if (!ok)
            KVTLogger::LogErrorFormat("Clip {0}: line {1} does not read: {2}", name, lineNumber,
                                      std::string(line));
    }
    auto clip = std::make_shared<Engine::Anim::AnimationClip>(
        name, loop ? Engine::Anim::ClipWrap::Loop : Engine::Anim::ClipWrap::Once);
    for (const Key& key : order) {
        auto& k = keys[key];
        clip->AddTrack(key.first, key.second,
                       {Engine::Anim::AnimationCurve(k[0]), Engine::Anim::AnimationCurve(k[1]),
                        Engine::Anim::AnimationCurve(k[2])});
    }
    // The starting value of -1 means that no length was given, and the clip then keeps the length
    // it has from its tracks; 0 counts as given.
    if (length >= 0.0f) clip->SetLength(length);
    return clip;
}

std::shared_ptr<Engine::Anim::AnimationClip> KVTWinningAnimationRigClip::Load(
    Engine::World& world, const std::string& path) {
    auto asset = world.GetResources().Load<Engine::TextAsset>(path);
    if (!asset) return nullptr;
    return Parse(asset->Text(), path);
}

}  // namespace KVT::Common
