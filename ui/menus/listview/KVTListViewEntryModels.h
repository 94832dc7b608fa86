#pragma once
// The entry models of a list-view screen: plain objects that the screen's
// owner builds, carrying an ID, texts and the callbacks that connect each
// row to the owner's data. The views of every layout share one model, so a
// value changed on one layout shows on the others at their next refresh.
// Each model names the view class that shows it, which is how the list
// finds the row template.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/LocString.h"
#include "engine/render/Sprite.h"

namespace KVT::UI {

class KVTListViewEntryModelBase {
public:
    virtual ~KVTListViewEntryModelBase() = default;
    // The registered name of the view class that shows this model.
    virtual std::string_view viewType() const = 0;

    std::string ID;
    std::function<bool()> visible;
};

class KVTListViewEntryModelHeader : public KVTListViewEntryModelBase {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewHeader"; }
    std::string header;
    Content::LocString headerLocString;
    std::vector<std::string> headerLocStringArgs;
    bool isCollapsed = false;
    bool isCollapsible = true;
    std::function<void(bool)> collapsibleStatusChanged;
};

class KVTListViewEntryModelSpacer : public KVTListViewEntryModelBase {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewSpacer"; }
};

class KVTListViewEntryModelSettingBase : public KVTListViewEntryModelBase {
public:
    // Whether the row's button reacts.
    virtual bool interactable() const { return false; }
    // A field-by-field copy (the format arguments are copied too).
    virtual std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const = 0;

    std::string name;
    Content::LocString nameLocString;
    std::vector<std::string> nameLocStringArgs;
    std::string description;
    Content::LocString descriptionLocString;
    std::vector<std::string> descriptionLocStringArgs;
    std::function<void()> onSelected;
    std::function<void()> onLongPressed;
};

class KVTListViewEntryModelSettingWithIcon : public KVTListViewEntryModelSettingBase {
public:
    int iconImageIndex = -1;  // no icon
    std::optional<Engine::Sprite> overriddenSettingsIcon;
};

class KVTListViewEntryModelLink : public KVTListViewEntryModelSettingWithIcon {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewLink"; }
    bool interactable() const override { return true; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelLink>(*this);
    }
};

class KVTListViewEntryModelStat : public KVTListViewEntryModelSettingBase {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewStat"; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelStat>(*this);
    }
    std::function<std::string()> stat;
};

class KVTListViewEntryModelToggle : public KVTListViewEntryModelSettingWithIcon {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewToggle"; }
    bool interactable() const override { return true; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelToggle>(*this);
    }
    std::function<bool()> getCheckBoxValue;
    std::function<void(bool)> setCheckBoxValue;
    bool displayAsRadioButton = false;
};

class KVTListViewEntryModelToggleLink : public KVTListViewEntryModelToggle {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewToggleLink"; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelToggleLink>(*this);
    }
};

class KVTListViewEntryModelToggleGroup : public KVTListViewEntryModelSettingBase {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewToggleGroup"; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelToggleGroup>(*this);
    }
    std::vector<std::string> multiSelectionOptions;
    std::function<int()> getSelection;
    std::function<void(int)> setSelection;
};

class KVTListViewEntryModelToggleGroupExpand : public KVTListViewEntryModelToggleGroup {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewToggleGroupExpand"; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelToggleGroupExpand>(*this);
    }
};

class KVTListViewEntryModelToggleGroupLarge : public KVTListViewEntryModelToggleGroup {
public:
    std::string_view viewType() const override { return "KVTListViewEntryViewToggleGroupLarge"; }
    std::unique_ptr<KVTListViewEntryModelSettingBase> Clone() const override {
        return std::make_unique<KVTListViewEntryModelToggleGroupLarge>(*this);
    }
};

using KVTListViewEntryModelPtr = std::shared_ptr<KVTListViewEntryModelBase>;
using KVTListViewEntryModelList = std::vector<KVTListViewEntryModelPtr>;

// The text of a model field: from its key when that is set, else the plain text.
std::string TextOf(const Content::LocString& key, const std::vector<std::string>& args,
                   const std::string& plain);

}  // namespace KVT::UI
