#pragma once
// The month background of the daily-challenge screens: the theme of the shown
// month from the daily challenges manager, its picture fitted to the
// background's rectangle by cropping the texture's longer side.
//
// Data fields: "background" (RawImage id).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "meta/dailychallenges/KVTDailyChallengeThemeList.h"

namespace KVT::DailyChallenges {

class KVTThemedDailyChallengeUI : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTThemedDailyChallengeUI>& t);

    void SetTheme(int month);
    void LoadTheme(int month);
    void UnloadCurrentTheme();
    void SetBackgroundImage(std::shared_ptr<Engine::Texture> texture);
    void UpdateBackgroundImageUVs();
    // The texture rectangle for a background of width w and height h.
    static Engine::Rect UvRectFor(float w, float h);
    const Common::KVTDailyChallengeTheme* theme() const { return currentTheme; }

    Engine::Handle<Engine::UI::RawImage> background;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Common::KVTDailyChallengeTheme* currentTheme = nullptr;
    int framesUntilFit = -1;
};

}  // namespace KVT::DailyChallenges
