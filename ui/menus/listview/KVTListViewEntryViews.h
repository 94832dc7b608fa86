#pragma once
// The entry views of a list-view screen: one component per row and layout,
// copied from the row template of its model's view class. A view shows its
// model and turns presses back into calls of the model's callbacks; it holds
// no value of its own and reads every value from the model at each
// population.
//
// Data fields: setting rows "nameLabel", "nameLocalizeText",
// "descriptionLabel", "descriptionLocalizeText", "button"; icon rows "icon"
// (an object with a KVTHotSwapImage whose bank holds the icons by index);
// headers "headerLabel", "headerLocText", "arrow", "button"; statistics
// "statLabel"; links "arrow"; toggles "checkBox", "radioCheckBox"; choice
// groups "toggleGroup".
#include <memory>
#include <string_view>

#include "content/assets/KVTHotSwapper.h"
#include "content/localization/LocalizeText.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/menus/listview/KVTListViewCollabsibleContainer.h"
#include "ui/menus/listview/KVTListViewEntryModels.h"

namespace KVT::UI {

class KVTListViewEntryBase : public Engine::Component {
public:
    // The registered name of the view's class (matched against a model's viewType).
    virtual std::string_view ViewTypeName() const = 0;
    virtual void PopulateWithData(const KVTListViewEntryModelPtr& model) = 0;
    virtual void Refresh() = 0;
    virtual void AddBadgeToButton(int /*count*/) {}
    virtual void RemoveBadgeFromButton() {}

    const KVTListViewEntryModelPtr& dataModel() const { return _dataModel; }

protected:
    // The list repopulates a view whenever its screen is enabled again.
    void OnEnabled() override {
        if (_dataModel) Refresh();
    }
    KVTListViewEntryModelPtr _dataModel;
};

template <typename TModel>
class KVTListViewEntryViewBase : public KVTListViewEntryBase {
public:
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override {
        _dataModel = model;
        typedModel = std::dynamic_pointer_cast<TModel>(model);
        if (model && model->visible) GetObject().SetActive(model->visible());
    }
    void Refresh() override { PopulateWithData(_dataModel); }
    TModel* model() const { return typedModel.get(); }

protected:
    std::shared_ptr<TModel> typedModel;
};

// Rows of setting models: a name, a description and the whole row as a button.
template <typename TSettingModel>
class KVTListViewEntryViewSettingBase : public KVTListViewEntryViewBase<TSettingModel> {
public:
    static void DescribeSettingFields(Engine::FieldTable<KVTListViewEntryViewSettingBase> t) {
        t.Field("nameLabel", &KVTListViewEntryViewSettingBase::nameLabel)
            .Field("nameLocalizeText", &KVTListViewEntryViewSettingBase::nameLocalizeText)
            .Field("descriptionLabel", &KVTListViewEntryViewSettingBase::descriptionLabel)
            .Field("descriptionLocalizeText",
                   &KVTListViewEntryViewSettingBase::descriptionLocalizeText)
            .Field("button", &KVTListViewEntryViewSettingBase::button);
    }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;
    void AddBadgeToButton(int count) override;
    void RemoveBadgeFromButton() override;

    Engine::Handle<Engine::UI::Label> nameLabel, descriptionLabel;
    Engine::Handle<Content::LocalizeText> nameLocalizeText, descriptionLocalizeText;
    Engine::Handle<KVTLongPressButton> button;

protected:
    // Registers the row's press handlers once, at the first population.
    virtual void RegisterPressHandlers();
    bool handlersRegistered = false;
};

template <typename TSettingModel>
class KVTListViewEntryViewSettingWithIcon : public KVTListViewEntryViewSettingBase<TSettingModel> {
public:
    static void DescribeIconFields(Engine::FieldTable<KVTListViewEntryViewSettingWithIcon> t) {
        KVTListViewEntryViewSettingBase<TSettingModel>::DescribeSettingFields(
            t.template As<KVTListViewEntryViewSettingBase<TSettingModel>>());
        t.Field("icon", &KVTListViewEntryViewSettingWithIcon::icon);
    }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;
    void SetIcon(int index);

    // The icon, switching between the pictures of its bank by index; its
    // parent object is the icon frame.
    Engine::Handle<Assets::KVTHotSwapImage> icon;
};

class KVTListViewEntryViewHeader : public KVTListViewEntryViewBase<KVTListViewEntryModelHeader> {
public:
    static constexpr float CONTAINER_INDENT_PHONE = 50.0f;
    static constexpr float CONTAINER_INDENT_TABLET = 25.0f;
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewHeader>& t);
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewHeader"; }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;

    void SetContainerState(bool collapse, bool instant);
    void ToggleCollapsibleContainer();
    void SetCollapsibleContainerState(bool collapse);
    Engine::UI::RectTransform* GetCollapsibleContainerTransform() const;
    KVTListViewCollabsibleContainer* container() const { return collabsibleContainer.Get(); }

    Engine::Handle<Engine::UI::Label> headerLabel;
    Engine::Handle<Content::LocalizeText> headerLocText;
    Engine::Handle<Engine::UI::RectTransform> arrow;
    Engine::Handle<KVTLongPressButton> button;
    Engine::Handle<KVTListViewCollabsibleContainer> collabsibleContainer;

private:
    void BuildContainer();
    bool handlersRegistered = false;
};

class KVTListViewEntryViewSpacer : public KVTListViewEntryViewBase<KVTListViewEntryModelSpacer> {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewSpacer>&) {}
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewSpacer"; }
};

class KVTListViewEntryViewStat : public KVTListViewEntryViewSettingBase<KVTListViewEntryModelStat> {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewStat>& t);
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewStat"; }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;
    Engine::Handle<Engine::UI::Label> statLabel;
};

class KVTListViewEntryViewLink
    : public KVTListViewEntryViewSettingWithIcon<KVTListViewEntryModelLink> {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewLink>& t);
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewLink"; }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;
    Engine::Handle<Engine::Object> arrow;
};

class KVTListViewEntryViewToggle
    : public KVTListViewEntryViewSettingWithIcon<KVTListViewEntryModelToggle> {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewToggle>& t) {
        DescribeToggleFields(t);
    }
    static void DescribeToggleFields(Engine::FieldTable<KVTListViewEntryViewToggle> t);
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewToggle"; }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;
    // The user changed the shown toggle to `value`.
    void OnValueChanged(bool value);

    Engine::Handle<Engine::UI::Toggle> checkBox, radioCheckBox;
    // The switch's knob: at the left of its track while off, at the right
    // while on ("checkKnob"; none in a template without one).
    Engine::Handle<Engine::UI::RectTransform> checkKnob;

protected:
    void RegisterPressHandlers() override;

private:
    void PlaceKnob(bool on);

    Engine::UI::UiEvent<bool>::ListenerId checkBoxListener = 0, radioListener = 0;
};

class KVTListViewEntryViewToggleLink : public KVTListViewEntryViewToggle {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewToggleLink>& t) {
        DescribeToggleFields(t.As<KVTListViewEntryViewToggle>());
    }
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewToggleLink"; }
};

class KVTListViewEntryViewToggleGroup
    : public KVTListViewEntryViewSettingBase<KVTListViewEntryModelToggleGroup> {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewToggleGroup>& t) {
        DescribeGroupFields(t);
    }
    static void DescribeGroupFields(Engine::FieldTable<KVTListViewEntryViewToggleGroup> t);
    std::string_view ViewTypeName() const override { return "KVTListViewEntryViewToggleGroup"; }
    void PopulateWithData(const KVTListViewEntryModelPtr& model) override;
    void OnSelectionChanged(int index);
    Engine::Handle<KVTToggleGroup> toggleGroup;
};

class KVTListViewEntryViewToggleGroupExpand : public KVTListViewEntryViewToggleGroup {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewToggleGroupExpand>& t) {
        DescribeGroupFields(t.As<KVTListViewEntryViewToggleGroup>());
    }
    std::string_view ViewTypeName() const override {
        return "KVTListViewEntryViewToggleGroupExpand";
    }
};

class KVTListViewEntryViewToggleGroupLarge : public KVTListViewEntryViewToggleGroup {
public:
    static void DescribeFields(Engine::FieldTable<KVTListViewEntryViewToggleGroupLarge>& t) {
        DescribeGroupFields(t.As<KVTListViewEntryViewToggleGroup>());
    }
    std::string_view ViewTypeName() const override {
        return "KVTListViewEntryViewToggleGroupLarge";
    }
};

// The framework's setting-changed sound, played for every reported change.
void PlaySettingChangedSound();

}  // namespace KVT::UI
