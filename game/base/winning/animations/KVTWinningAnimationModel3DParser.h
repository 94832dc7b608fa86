#pragma once
// Reads the card places of a 3D figure from model text, one card a line:
// "<rank><suit> tx ty tz rx ry rz sx sy sz" with Blender's axes (z up),
// rotations in radians and scales for a card 64 units high. Numbers are read
// in the C locale; a number that does not read counts as 0.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace KVT::Common {

class KVTWinningAnimationModel3DParser {
public:
    static constexpr float MODEL_3D_CARD_HEIGHT = 64.0f;
    enum class BlenderModelElements {
        RankSuit = 0,
        TranslationX,
        TranslationY,
        TranslationZ,
        RotationX,
        RotationY,
        RotationZ,
        ScaleX,
        ScaleY,
        ScaleZ
    };

    KVTWinningAnimationModel3DParser() = delete;

    // One line read on its own: the card's rank (1 to 13) and suit letter's
    // place in "sdch" (0 to 3), and its pose in engine axes.
    struct CardLine {
        std::string name;
        int rank = 0;
        int suitIndex = 0;
        Engine::Vector3 position{0.0f, 0.0f, 0.0f};
        Engine::Quaternion rotation = Engine::Quaternion::Identity();
        Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    };
    static bool ParseCardLine(std::string_view line, CardLine& out, std::string* error);
    // The text's lines, split at "\n", "\r\n" or "\r".
    static std::vector<std::string_view> Lines(std::string_view text);

    // The places line by line; a line that does not parse logs "Error
    // parsing Model3D: {0}" and the places before it are kept.
    static std::vector<KVTWinningAnimationCardDestination> ParseModel(std::string_view modelText,
                                                                      KVTDeck* deck);
    // False (with the reason) for a line that does not parse.
    static bool ParseLine(std::string_view line, KVTWinningAnimationCardDestination& destination,
                          const std::vector<KVTCard*>& modelCards, std::string* error);
    static Engine::Vector3 BlenderVectorToEngineVector(Engine::Vector3 v) {
        return {v.x, v.z, v.y};
    }
    static Engine::Quaternion BlenderEulerToEngineRotation(Engine::Vector3 radians);
    static Engine::Vector3 BlenderEulerAnglesToEngine(Engine::Vector3 radians) {
        return Engine::Vector3{-radians.x, -radians.z, -radians.y} * 57.29578f;
    }
};

}  // namespace KVT::Common
