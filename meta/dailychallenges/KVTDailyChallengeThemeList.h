#pragma once
// The month backgrounds of the daily challenges: one theme per month, whose
// picture is loaded when a calendar first shows it and kept until released.
#include <memory>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"

namespace Engine {
class Resources;
class Texture;
}  // namespace Engine

namespace KVT::Common {

class KVTDailyChallengeTheme {
public:
    // The month the theme dresses, January 1 to December 12.
    int _month = 1;
    KVTBackgroundDefinition _background;

    // Loads the background through its default asset on the first call and
    // keeps it; later calls return the kept picture.
    std::shared_ptr<Engine::Texture> LoadBackgroundImage(Engine::Resources& resources);
    void UnloadBackgroundImage() { bgAsset.reset(); }
    const std::shared_ptr<Engine::Texture>& loadedBackground() const { return bgAsset; }

private:
    std::shared_ptr<Engine::Texture> bgAsset;
};

class KVTDailyChallengeThemeList {
public:
    std::vector<KVTDailyChallengeTheme> themes;

    // The first theme of that month; none when no theme has it.
    KVTDailyChallengeTheme* GetThemeForMonth(int month);
};

}  // namespace KVT::Common
