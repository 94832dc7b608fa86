/*
 * Turns a stored definition of a win animation into a running object, and converts its two kinds
 * of type code to and from text. A pair of name tables serves both directions: parsing searches
 * them for the text, naming indexes them by the enum's number, and the factory uses an empty name
 * as its sign of an invalid code. The factory picks a class by the outer type and, for hard-coded
 * animations, by a second type, then hands the 3D figures their card look and camera rig. Whatever
 * leaves the choice empty ends as the Z path, so the caller gets an animation in every case. The
 * icon is loaded separately, on request.
 */
#include "game/base/winning/KVTWinningAnimationObject.h"

#include <array>
#include <string_view>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/winning/KVTWinningAnimationPath.h"
#include "game/base/winning/animations/KVTWinningAnimationArcade.h"
#include "game/base/winning/animations/KVTWinningAnimationBounce.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"
#include "game/base/winning/animations/KVTWinningAnimationBouncingBall.h"
#include "game/base/winning/animations/KVTWinningAnimationBreakout.h"
#include "game/base/winning/animations/KVTWinningAnimationCastles.h"
#include "game/base/winning/animations/KVTWinningAnimationFigures.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/animations/KVTWinningAnimationParticles.h"
#include "game/base/winning/animations/KVTWinningAnimationPulse.h"
#include "game/base/winning/animations/KVTWinningAnimationSVG.h"
#include "game/base/winning/animations/KVTWinningAnimationSVGPath.h"
#include "game/base/winning/animations/KVTWinningAnimationSimpleParticles.h"
#include "game/base/winning/animations/KVTWinningAnimationSpider.h"
#include "game/base/winning/rigged/KVTWinningAnimationMultipleRigged3DModels.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"

namespace KVT::Common {

namespace {

// The position in this table is the enum's number: ParseName casts the index to the enum and
// NameOf goes the other way. The order must therefore follow AnimType exactly; swapping two
// entries would make stored texts select the wrong animation without any error. The size is
// spelled out, so a surplus name fails to compile, but a missing one leaves an empty entry at the
// end, which NameOf returns just as it does for an invalid number.
constexpr std::array<std::string_view, 9> kAnimTypeNames{
    "HARD_CODED", "PATH_SHAPE", "SVG_LEGACY",      "MODEL_3D",
    "SVG_PATH",   "PARTICLES",  "RIGGED_3D_MODEL", "MULTIPLE_RIGGED_3D_MODELS",
    "SVG"};

// Bound to the numbers of HardCodedAnimType in the same way, from PATH_Z at 0 to
// SIMPLE_PARTICLE_EXPLOSION at 26. A new type needs its name at the matching position here and a
// case of its own in GetWinningAnimation; with the name alone it would play the Z path and log
// nothing.
constexpr std::array<std::string_view, 27> kHardCodedNames{"PATH_Z",
                                                           "PATH_EIGHT",
                                                           "PATH_SQUARE",
                                                           "OUTSIDE_CYLINDER",
                                                           "INSIDE_CYLINDER",
                                                           "BOUNCE_TRAILS_SEPARATE",
                                                           "BOUNCE_TRAILS",
                                                           "FLAG",
                                                           "BOUNCING_BALLS",
                                                           "GEARS",
                                                           "NESTED_CIRCLES",
                                                           "HOUSE_OF_CARDS",
                                                           "FALL_DOWN",
                                                           "FALL_ZIGZAG",
                                                           "FANS",
                                                           "SQUARE_ZOOM_IN",
                                                           "BOUNCE",
                                                           "RANDOM_POINTS",
                                                           "RANDOM_ZOOM_OUT",
                                                           "SPIDER",
                                                           "SIMPLE_CASTLE",
                                                           "CASTLE_COLLAPSE",
                                                           "SPACE_INVADERS",
                                                           "PACMAN",
                                                           "BREAKOUT",
                                                           "SATURN",
                                                           "SIMPLE_PARTICLE_EXPLOSION"};

// Searches the table from the front for an exact, case-sensitive match and casts its index to the
// enum. For example "SVG" matches only at index 8 of the type names, because "SVG_LEGACY" at 2 and
// "SVG_PATH" at 4 are compared whole, not by their beginnings.
template <class Enum, std::size_t N>
bool ParseName(const std::array<std::string_view, N>& names, const std::string& text, Enum& out) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            out = static_cast<Enum>(i);
            return true;
        }
    }
    // On failure out keeps what the caller put there, so a default set beforehand survives an
    // unknown text; the return value is the only sign of the miss.
    return false;
}

// The number may come from a cast of arbitrary data, so it is checked against both ends of the
// table before it is used as an index. With the 27 hard-coded names, 26 gives the last name, while
// 27 and -1 give an empty string.
template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, std::int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) return {};
    return std::string(names[static_cast<std::size_t>(value)]);
}

// Builds the concrete class but returns the base pointer, so every case can assign to the same
// variable. The arguments are forwarded as they are; since GetWinningAnimation is const, the
// definition's own fields reach the constructors as const references.
template <class Animation, class... Args>
std::shared_ptr<KVTWinningAnimationBase> Make(Args&&... args) {
    return std::make_shared<Animation>(std::forward<Args>(args)...);
}

}  // namespace

// Returns an empty string for a number outside the table, which GetWinningAnimation relies on to
// recognise an invalid type.
std::string KVTWinningAnimationObject::AnimTypeName(AnimType type) {
    return NameOf(kAnimTypeNames, static_cast<std::int32_t>(type));
}
// As with AnimTypeName, empty means that the number has no entry in the table.
std::string KVTWinningAnimationObject::HardCodedAnimTypeName(HardCodedAnimType type) {
    return NameOf(kHardCodedNames, static_cast<std::int32_t>(type));
}
// The inverse of AnimTypeName: a name it produced parses back to the same value. An unknown text
// returns false and leaves out untouched.
bool KVTWinningAnimationObject::ParseAnimType(const std::string& text, AnimType& out) {
    return ParseName(kAnimTypeNames, text, out);
}
// Accepts only the names of the hard-coded table; a name of the outer type such as "PARTICLES" is
// refused here.
bool KVTWinningAnimationObject::ParseHardCodedAnimType(const std::string& text,
                                                       HardCodedAnimType& out) {
    return ParseName(kHardCodedNames, text, out);
}

// Each call builds a new animation and changes nothing in the definition, so one definition can be
// used for many wins. The outer type decides which of the definition's fields are read; the rest
// are ignored. The result is never null.
std::shared_ptr<KVTWinningAnimationBase> KVTWinningAnimationObject::GetWinningAnimation(
    const std::vector<KVTCardStack*>* foundationStacks, KVTDeck* deck, Engine::Rect playfieldRect,
    Engine::Rect screenRect, Engine::Rect cardRect) const {
    // Stays null until a case builds something; the fallback at the end depends on that, so a case
    // that cannot build should leave it null.
    std::shared_ptr<KVTWinningAnimationBase> built;
    switch (animType) {
        case AnimType::HARD_CODED:
            // The second type counts only under HARD_CODED; with any other outer type its value
            // has no effect, even when it is invalid.
            switch (hardCodedAnimType) {
                case HardCodedAnimType::PATH_Z:
                    break;  // the fallback below
                case HardCodedAnimType::PATH_EIGHT:
                    built = std::make_shared<KVTWinningAnimationPathEight>(deck, playfieldRect,
                                                                           screenRect, cardRect);
                    break;
                case HardCodedAnimType::PATH_SQUARE:
                    built = std::make_shared<KVTWinningAnimationPathSquare>(deck, playfieldRect,
                                                                            screenRect, cardRect);
                    break;
                case HardCodedAnimType::FLAG:
                    built =
                        Make<KVTWinningAnimationFlag>(deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::GEARS:
                    built =
                        Make<KVTWinningAnimationGears>(deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::NESTED_CIRCLES:
                    built = Make<KVTWinningAnimationNestedCircles>(deck, playfieldRect, screenRect,
                                                                   cardRect);
                    break;
                case HardCodedAnimType::FANS:
                    built =
                        Make<KVTWinningAnimationFans>(deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::FALL_DOWN:
                    built = Make<KVTWinningAnimationFallDown>(deck, playfieldRect, screenRect,
                                                              cardRect);
                    break;
                case HardCodedAnimType::FALL_ZIGZAG:
                    built = Make<KVTWinningAnimationFallZigZag>(deck, playfieldRect, screenRect,
                                                                cardRect);
                    break;
                case HardCodedAnimType::SQUARE_ZOOM_IN:
                    built = Make<KVTWinningAnimationSquareZoomIn>(deck, playfieldRect, screenRect,
                                                                  cardRect);
                    break;
                case HardCodedAnimType::RANDOM_POINTS:
                    // The only hard-coded animation that also takes the definition's shrinkAtEnd.
                    built = Make<KVTWinningAnimationRandomPoints>(deck, playfieldRect, screenRect,
                                                                  cardRect, shrinkAtEnd);
                    break;
                case HardCodedAnimType::RANDOM_ZOOM_OUT:
                    built = Make<KVTWinningAnimationRandomZoomOut>(deck, playfieldRect, screenRect,
                                                                   cardRect);
                    break;
                case HardCodedAnimType::BOUNCING_BALLS:
                    built = Make<KVTWinningAnimationBouncingBall>(deck, playfieldRect, screenRect,
                                                                  cardRect);
                    break;
                case HardCodedAnimType::BREAKOUT:
                    built = Make<KVTWinningAnimationBreakout>(deck, playfieldRect, screenRect,
                                                              cardRect);
                    break;
                case HardCodedAnimType::BOUNCE:
                    // The bounce takes the foundation stacks ahead of the deck, unlike the cases
                    // that work from the deck alone. The pointer is passed on unchecked.
                    built = Make<KVTWinningAnimationBounce>(foundationStacks, deck, playfieldRect,
                                                            screenRect, cardRect);
                    break;
                case HardCodedAnimType::SIMPLE_PARTICLE_EXPLOSION:
                    built = Make<KVTWinningAnimationSimpleParticles>(deck, playfieldRect,
                                                                     screenRect, cardRect);
                    break;
                case HardCodedAnimType::BOUNCE_TRAILS_SEPARATE:
                    // Both trail types build the same class and differ only in the mode: SPLIT
                    // here, NORMAL for BOUNCE_TRAILS. Each also takes the path of the definition's
                    // prefab.
                    built = Make<KVTWinningAnimationBounceTrail>(
                        KVTWinningAnimationBounceTrail::BounceTrailMode::SPLIT, foundationStacks,
                        prefabToInstantiate.assetPath(), deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::BOUNCE_TRAILS:
                    built = Make<KVTWinningAnimationBounceTrail>(
                        KVTWinningAnimationBounceTrail::BounceTrailMode::NORMAL, foundationStacks,
                        prefabToInstantiate.assetPath(), deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::OUTSIDE_CYLINDER:
                    built = Make<KVTWinningAnimationOutsideCylinder>(deck, playfieldRect,
                                                                     screenRect, cardRect);
                    break;
                case HardCodedAnimType::INSIDE_CYLINDER:
                    built = Make<KVTWinningAnimationInsideCylinder>(deck, playfieldRect, screenRect,
                                                                    cardRect);
                    break;
                case HardCodedAnimType::HOUSE_OF_CARDS:
                    built = Make<KVTWinningAnimationHouseOfCards>(deck, playfieldRect, screenRect,
                                                                  cardRect);
                    break;
                case HardCodedAnimType::SATURN:
                    built =
                        Make<KVTWinningAnimationSaturn>(deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::SPIDER:
                    built =
                        Make<KVTWinningAnimationSpider>(deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::SIMPLE_CASTLE:
                    built = Make<KVTWinningAnimationSimpleCastle>(deck, playfieldRect, screenRect,
                                                                  cardRect);
                    break;
                case HardCodedAnimType::CASTLE_COLLAPSE:
                    built = Make<KVTWinningAnimationCastleCollapse>(deck, playfieldRect, screenRect,
                                                                    cardRect);
                    break;
                case HardCodedAnimType::PACMAN:
                    built =
                        Make<KVTWinningAnimationPacMan>(deck, playfieldRect, screenRect, cardRect);
                    break;
                case HardCodedAnimType::SPACE_INVADERS:
                    built = Make<KVTWinningAnimationSpaceInvaders>(deck, playfieldRect, screenRect,
                                                                   cardRect);
                    break;
                default:
                    // An empty name means the number lies outside the table, and only then is it
                    // logged: 27 would be, while a named type that lacks a case would pass
                    // silently. Either way nothing is built and the Z path takes over.
                    if (HardCodedAnimTypeName(hardCodedAnimType).empty())
                        KVTLogger::LogErrorFormat("Invalid HardCodedAnimType ({0})",
                                                  static_cast<std::int32_t>(hardCodedAnimType));
                    break;
            }
            break;
        case AnimType::SVG:
        case AnimType::SVG_LEGACY:
            // Both SVG types share this class and the same text; the last argument is true only
            // for SVG_LEGACY and is the only difference between them.
            built = Make<KVTWinningAnimationSVG>(deck, playfieldRect, screenRect, cardRect,
                                                 textAsset, animType == AnimType::SVG_LEGACY);
            break;
        case AnimType::SVG_PATH:
            // The step speed and the alignment of the cards with the path are read from the
            // definition for this type alone.
            built =
                Make<KVTWinningAnimationSVGPath>(deck, playfieldRect, screenRect, cardRect,
                                                 textAsset, stepSpeedFactor, cardsAlignWithPath);
            break;
        case AnimType::MODEL_3D:
            // The text is handed over as a view, which does not own its characters.
            built = Make<KVTWinningAnimationModel3D>(deck, playfieldRect, screenRect, cardRect,
                                                     std::optional<std::string_view>(textAsset));
            break;
        case AnimType::PARTICLES:
            // The order of arguments differs from the other cases: both durations, the prefab path
            // and the delay flag come before the deck and the rectangles.
            built = Make<KVTWinningAnimationParticles>(
                particleDuration, particleCancelDuration, prefabToInstantiate.assetPath(),
                ignoreAnimationDelay, deck, playfieldRect, screenRect, cardRect);
            break;
        case AnimType::RIGGED_3D_MODEL:
            built = Make<KVTWinningAnimationRigged3DModel>(
                deck, playfieldRect, screenRect, cardRect, prefabToInstantiate.assetPath(),
                animationToPlay, loopAnimationForTime, modelYRotation);
            break;
        case AnimType::MULTIPLE_RIGGED_3D_MODELS: {
            std::vector<KVTWinningAnimationMultipleRigged3DModels::Part> parts;
            // The left definition comes before the right one, and a missing side is skipped, so
            // the list holds zero, one or two parts. Only the four fields copied here are taken
            // from a side; its own animation type is not consulted.
            for (const auto& o : {leftWinningAnimationObject, rightWinningAnimationObject})
                if (o)
                    parts.push_back({o->prefabToInstantiate.assetPath(), o->animationToPlay,
                                     o->loopAnimationForTime, o->modelYRotation});
            // The camera sensor size comes from this outer definition, not from the sides.
            built = Make<KVTWinningAnimationMultipleRigged3DModels>(
                deck, playfieldRect, screenRect, cardRect, parts, cameraSensorSize);
            break;
        }
        case AnimType::PATH_SHAPE:
            built = std::make_shared<KVTWinningAnimationPathShape>(deck, playfieldRect, screenRect,
                                                                   cardRect, sideCount, skipCount);
            break;
        default:
            // The same check as for the hard-coded types: only a number without a name is logged,
            // and the Z path is played instead.
            if (AnimTypeName(animType).empty())
                KVTLogger::LogErrorFormat("Invalid AnimType ({0})",
                                          static_cast<std::int32_t>(animType));
            break;
    }
    // The 3D figures draw their cards on the layer and with the effect the
    // definition names, through the camera rig it names.
    if (auto* figure3D = dynamic_cast<KVTWinningAnimationModel3D*>(built.get())) {
        // The cast goes by the class of the object, not by animType, so a subclass of the 3D model
        // animation gets the look as well. When nothing was built the cast yields null and this
        // step is skipped. It runs before the animation is returned, hence before a caller can
        // start it.
        figure3D->SetCardLookForPerspective(cardShader, cardLayerName);
        // Here the prefab is the camera rig's template, whereas the particle and trail cases pass
        // the same field to their constructors.
        figure3D->SetCameraRigTemplate(prefabToInstantiate.assetPath());
    }
    // Reached by PATH_Z, which builds nothing in its case, and by invalid numbers of either type.
    if (!built)
        built =
            std::make_shared<KVTWinningAnimationPathZ>(deck, playfieldRect, screenRect, cardRect);
    return built;
}

// Returns null when no icon path is set, when the load fails, or when the loaded holder has no
// texture, so a caller needs just one null check. Otherwise the caller owns the holder.
std::unique_ptr<Assets::KVTResourcesAsset<Engine::Texture>>
KVTWinningAnimationObject::winningAnimationIcon() const {
    // An unset path returns before the loader is asked for anything.
    if (!winningAnimationIconPath.IsSet()) return nullptr;
    auto icon = Assets::KVTResourcesAssetLoader::LoadAsset<Engine::Texture>(
        winningAnimationIconPath.assetPath());
    // A holder can exist without its texture, so both are tested; a returned holder had its
    // texture at this point.
    if (!icon || !icon->asset()) return nullptr;
    return icon;
}

}  // namespace KVT::Common
