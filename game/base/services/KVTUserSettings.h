#pragma once
// The player's settings the game logic reads through the game manager.

namespace KVT::Common {

struct KVTUserSettings {
    bool isAudioEnabled = true;
    bool outOfMovesDetectionEnabled = true;
    bool isAutoHintsEnabled = true;
    bool skipWinningCardAnimations = false;
    bool showResultsScreen = true;
    bool isDarkModeEnabled = false;
};

}  // namespace KVT::Common
