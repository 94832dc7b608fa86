#pragma once
// One layout of the streak prompt: the invitation to allow reminders, with a
// title, a text, the streak badge with its number (a streak popup) or a
// picture (the generic one), and the enable and close buttons.
//
// Data fields: those of the layout element base, "titleText", "mainText",
// "dailyStreakBadgeNumber" (Label ids), "streakBadge" (Object id),
// "genericPopUpRawImage" (RawImage id), "closeButton", "enableButton"
// (Button ids), "imageFilePath".
#include <functional>
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::UI {

class KVTDailyStreakPromptElements : public KVTMultiLayoutElementBase {
public:
    static constexpr const char* GENERIC_PICTURE = "Message Box Images/img_messagebox_happy_king";

    static void DescribeFields(Engine::FieldTable<KVTDailyStreakPromptElements>& t);

    void SetTitle(const std::string& text);
    void SetMainText(const std::string& text);
    void SetBadgeNumber(std::int32_t streak);
    // An empty label hides the button.
    void SetEnableButton(const std::string& label, std::function<void()> action);
    void SetCloseButton(const std::string& label, std::function<void()> action);
    void SetUpPopUpVersion(bool isGeneric);
    // The picture below the images folder; ".png" is added to a name without one.
    void SetImage(const std::string& name);

    Engine::Handle<Engine::UI::Label> titleText, mainText, dailyStreakBadgeNumber;
    Engine::Handle<Engine::Object> streakBadge;
    Engine::Handle<Engine::UI::RawImage> genericPopUpRawImage;
    Engine::Handle<Engine::UI::Button> closeButton, enableButton;
    // Below the resources root, which is the assets folder here.
    std::string imageFilePath = "Images";
    std::shared_ptr<Engine::Texture> imageAsset;
    std::function<void()> onButtonCloseClicked, onButtonEnableClicked;

private:
    void Bind(const Engine::Handle<Engine::UI::Button>& button, const std::string& label,
              std::function<void()>& slot, std::function<void()> action);
};

}  // namespace KVT::UI
