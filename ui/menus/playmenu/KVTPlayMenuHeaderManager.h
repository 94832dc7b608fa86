#pragma once
// The optional strip of tab-like buttons above the play menu's buttons: the
// manager holds the header templates and the configuration, attaches a
// header on request and remembers each with the name of its place, and
// forwards selection and badge changes. A click only moves the selection in
// this game (the per-button hook is empty). The header exists only when the
// scene provides the manager with its feature flag set.
//
// Header data fields: "layoutType", "buttonTemplate", "buttonParent",
// "buttonAreaConstraint", "arrowParent", "arrowTemplate", "backgroundImage".
// Button data fields: "button", "selectedMiddleButtonImage",
// "selectedSideButtonImage", "unselectedMiddleButtonImage",
// "unselectedSideButtonImage" (texture paths), "mainText", "subText",
// "backgroundFill", "buttonBadge". Manager: "featureSupported",
// "layoutTemplates" and "defaultConfig" ({"headerButtonsData": [{"buttonName",
// "mainText", "subText", "buttonEndType" (0 Left, 1 Middle, 2 Right),
// "initiallySelected"}, ...], "backgroundColor", "uiMatchingColor"}).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {

enum class KVTPlayMenuHeaderButtonEndType : int { Left = 0, Middle = 1, Right = 2 };

struct KVTPlayMenuButtonHeaderData {
    std::string buttonName;
    std::string mainText, subText;
    KVTPlayMenuHeaderButtonEndType buttonEndType = KVTPlayMenuHeaderButtonEndType::Middle;
    bool initiallySelected = false;
};

struct KVTPlayMenuHeaderConfigData {
    std::vector<KVTPlayMenuButtonHeaderData> headerButtonsData;
    Engine::Color backgroundColor{1, 1, 1, 1};
    Engine::Color uiMatchingColor{0, 0, 0, 1};
};

// Scene data of the configuration (plain values: copied as they are).
void ReadValue(const nlohmann::json& j, KVTPlayMenuButtonHeaderData& out,
               Engine::FieldReadContext& c);
void ReadValue(const nlohmann::json& j, KVTPlayMenuHeaderConfigData& out,
               Engine::FieldReadContext& c);

class KVTPlayMenuHeaderButton : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTPlayMenuHeaderButton>& t);
    void Init(const KVTPlayMenuButtonHeaderData& data, Engine::Object* arrow,
              Engine::Color background, Engine::Color matching);
    void SetButtonSelected(bool selected);
    // Hides the arrow (when asked) and moves it under the button two frames later.
    void UpdateArrowPosition(bool hideUntilPositioned);
    void ConfigureButtonBackgroundImage(bool selected);
    bool isSelected() const { return _isSelected; }
    bool isShowingBadge() const { return _isShowingBadge; }
    void setIsShowingBadge(bool showing);
    // The arrow's horizontal place, once placed.
    bool arrowPending() const { return framesUntilArrow >= 0; }

    Engine::Handle<KVTButton> button;
    Engine::ResourceHandle<Engine::Texture> selectedMiddleButtonImage, selectedSideButtonImage,
        unselectedMiddleButtonImage, unselectedSideButtonImage;
    Engine::Handle<Engine::UI::Label> mainText, subText;
    Engine::Handle<Engine::UI::Image> backgroundFill;
    Engine::Handle<Engine::Object> buttonBadge, arrowObj;
    // The half turn about the vertical axis that mirrors a Left button's side.
    Engine::Vector3 leftButtonRotation{0, 180, 0};
    KVTPlayMenuButtonHeaderData buttonConfigData;
    Engine::Color backgroundColor, uiMatchingColor;

protected:
    void OnFrame() override;

private:
    void PlaceArrow();
    bool _isSelected = false;
    bool _isShowingBadge = false;
    int framesUntilArrow = -1;
    bool showArrowWhenPlaced = false;
};

class KVTPlayMenuHeaderElements : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTPlayMenuHeaderElements>& t);
    void Init(const KVTPlayMenuHeaderConfigData& config, const std::string& place);
    void SetColorOfAllArrows(Engine::Color colour);
    void UpdateAllButtonArrowPositions(bool hideUntilPlaced);
    KVTPlayMenuHeaderButton* GetSpecificButton(const std::string& name) const;
    void SetButtonSelected(const std::string& name, bool selected);
    void SetAllButtonSelected(bool selected);
    void SetButtonBadgeShowing(const std::string& name, bool showing);
    const KVTLayout& layoutType() const { return _layoutType; }

    std::string attachLocation;
    KVTLayout _layoutType;
    Engine::Handle<KVTPlayMenuHeaderButton> buttonTemplate;
    Engine::Handle<Engine::Object> buttonParent, arrowParent, arrowTemplate;
    Engine::Handle<Engine::UI::RectTransform> buttonAreaConstraint;
    Engine::Handle<Engine::UI::Image> backgroundImage;
    KVTPlayMenuHeaderConfigData configData;
    std::vector<Engine::Handle<KVTPlayMenuHeaderButton>> playMenuHeaderButtons;

protected:
    void OnEnabled() override;
};

class KVTPlayMenuHeaderManager
    : public Engine::Component,
      public Common::KVTSingletonManagerBehaviour<KVTPlayMenuHeaderManager> {
public:
    static constexpr const char* PLAY_MENU_HEADER = "PlayMenuHeader";
    static void DescribeFields(Engine::FieldTable<KVTPlayMenuHeaderManager>& t);
    static bool FeatureIsSupported();

    KVTPlayMenuHeaderElements* AttachPlayMenuHeaderButtonIfNeeded(const KVTLayout& layout,
                                                                  Engine::Object& parent,
                                                                  const std::string& place);
    virtual KVTPlayMenuHeaderElements* CreateAndInitializePlayMenuHeaderInstance(
        Engine::Object& parent, const Engine::ObjectTemplate& headerTemplate,
        const std::string& place);
    virtual void OnButtonClick(const KVTPlayMenuButtonHeaderData& data,
                               KVTPlayMenuHeaderButton& button, const std::string& place);
    virtual void ConfigureSpecificButton(const KVTPlayMenuButtonHeaderData&,
                                         KVTPlayMenuHeaderButton&, const std::string&) {}
    void ConfigureAllHeaderSpecificButtons(const std::string& place);
    std::vector<KVTPlayMenuHeaderElements*> GetExistingHeaders(const std::string& place) const;
    KVTPlayMenuHeaderElements* GetFirstExistingHeader(const std::string& place) const;
    void SetAllButtonSelected(bool selected, const std::string& place);
    void SetButtonSelected(const std::string& name, bool selected, const std::string& place);
    std::vector<KVTPlayMenuHeaderButton*> GetButtonsByName(const std::string& name,
                                                           const std::string& place) const;
    void ConfigureButtonsSelectedByName(const std::string& name, const std::string& place,
                                        bool selected);
    void SetButtonBadgeShowing(const std::string& name, bool showing, const std::string& place);
    void SetAllButtonArrowPos(bool hideUntilPlaced);
    bool IsPlayMenuHeaderActive(const KVTLayout& layout) const;
    void DetachAllPlayMenuHeaders();
    void DetachPlayMenuHeader(KVTPlayMenuHeaderElements* header);
    void DetachPlayMenuHeader(const std::string& place);

    void DoFirstUpdate() override {}
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

    bool featureSupported = false;
    std::vector<Engine::ResourceHandle<Engine::ObjectTemplate>> layoutTemplates;
    KVTPlayMenuHeaderConfigData defaultConfig;
    std::vector<Engine::Handle<KVTPlayMenuHeaderElements>> activeInstances;
};

}  // namespace KVT::UI
