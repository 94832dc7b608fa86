#pragma once
// The jigsaw block of the results screen: the current puzzle's icon, a badge
// with the pieces not yet placed, a custom subheader and one for a daily
// challenge deal, the buttons that lead to the board, and the flashing of
// its build button against the screen's next-deal button.
//
// Data fields: "puzzlePieceImage", "pieceBackground", "subHeaderLabel",
// "dailyChallengeSubHeaderLabel", "buildJigsawButtons", "buildJigsawFlasher",
// "nextLevelButtonFlasher".
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "game/base/services/KVTIJigsawResultsDisplay.h"

namespace Engine::UI {
class Button;
class Label;
class RawImage;
class RectTransform;
}  // namespace Engine::UI

namespace KVT::UI {
class KVTBadge;
}
namespace KVT::Effects {
class KVTImageFlasher;
}

namespace KVT::Events::Jigsaw {

class KVTJigsawResultsDisplay : public Common::KVTIJigsawResultsDisplay {
public:
    static constexpr float FLASH_FULL_INTENSITY = 0.9f;
    static constexpr float FLASH_CYCLE = 1.5f;
    static constexpr float FLASH_FULL_INTENSITY_TIME = 0.2f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawResultsDisplay>& t);

    void Configure(const std::shared_ptr<Engine::Texture>& pieceImage, std::function<void()> action,
                   int pieceCount, bool isDailyChallenge) override;
    void SetSubheaderText(const std::string& text) override;
    void SetDailyChallengeSubheaderText(const std::string& text) override;
    void SetDailyChallengeSubheaderActiveState(bool active) override;
    void SetPieceCount(int count) override;
    void SetButtonFlashing(bool on) override;
    bool IsButtonFlashing() const override;

    Engine::Handle<Engine::UI::RawImage> puzzlePieceImage;
    Engine::Handle<Engine::UI::RectTransform> pieceBackground;
    Engine::Handle<Engine::UI::Label> subHeaderLabel;
    Engine::Handle<Engine::UI::Label> dailyChallengeSubHeaderLabel;
    std::vector<Engine::Handle<Engine::UI::Button>> buildJigsawButtons;
    Engine::Handle<Effects::KVTImageFlasher> buildJigsawFlasher;
    Engine::Handle<Effects::KVTImageFlasher> nextLevelButtonFlasher;
    bool isButtonFlashing = false;
    bool customHeaderTextSet = false;
    Engine::Handle<UI::KVTBadge> pieceCountBadge;
};

}  // namespace KVT::Events::Jigsaw
