#pragma once
// The XP bar with the avatar button as the profile page shows it: the title
// with level, the XP within the level as a fill and as text, and the avatar
// picture whose badge asks the player to look at the customizations.
//
// Data fields: "titleText", "levelText", "xpText" (Label ids), "xpFill" (a
// RectTransform id whose right anchor follows the XP), "avatarButton"
// (KVTButton id), "avatarImage" (Image id), "avatarButtonBadge" (object id).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/controls/buttons/KVTButton.h"

namespace TBX::Profile {

// The figures the bar shows, answered by the page.
class TBXIProgressionElementsDataSource {
public:
    virtual ~TBXIProgressionElementsDataSource() = default;
    virtual std::string GetCurrentTitle() = 0;
    virtual std::int32_t GetXpSinceLevel() = 0;
    virtual std::int32_t GetXpToNextLevel() = 0;
    virtual std::int32_t GetCurrentLevel() = 0;
    virtual std::int32_t GetXpForLevel(std::int32_t level) = 0;
};

class TBXPlayerProfileProgressionBarElements : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXPlayerProfileProgressionBarElements>& t);

    void Init(TBXIProgressionElementsDataSource& source) {
        dataSource = &source;
        ReloadViewData();
    }
    void ReloadViewData();
    void SetInteractable(bool interactable);
    void SetBadgeVisible(bool visible);

    Engine::Handle<Engine::UI::Label> titleText, levelText, xpText;
    Engine::Handle<Engine::UI::RectTransform> xpFill;
    Engine::Handle<KVT::UI::KVTButton> avatarButton;
    Engine::Handle<Engine::UI::Image> avatarImage;
    Engine::Handle<Engine::Object> avatarButtonBadge;
    bool progressionHeaderInteractable = true;
    // Shows the avatar picture; set by the page.
    std::function<void(Engine::UI::Image&)> fillAvatarImage;

private:
    TBXIProgressionElementsDataSource* dataSource = nullptr;
};

}  // namespace TBX::Profile
