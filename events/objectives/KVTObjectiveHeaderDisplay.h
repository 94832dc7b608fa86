#pragma once
// The displays that sit in the header's objective containers: one shows the
// description, one a counter, one a remaining time. The header elements find
// them under their containers and pick the one whose display data asset is
// the goal's (by identity).
//
// Data fields: "objectiveDescription" (KVTObjectiveHeaderDescription id),
// "objectiveHeaderDisplaySO" (a display asset's name); the counter and time
// displays add "objectiveProgressLabel" (Label id).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/objectives/KVTObjectiveHeaderDescription.h"
#include "events/objectives/KVTObjectiveHeaderDisplaySO.h"

namespace KVT::Objectives {

class KVTIObjectiveHeaderDisplay {
public:
    virtual ~KVTIObjectiveHeaderDisplay() = default;
    virtual void ConfigureObjectiveDisplay(const KVTObjectiveGoal& objectiveGoal) = 0;
    virtual void UpdateObjectiveProgressDisplay(const KVTObjectiveGoal& objectiveGoal) = 0;
    virtual Engine::UI::RectTransform* GetProgressDisplayTransform() const = 0;
    virtual void SetObjectiveDisplayAchievedState(bool argIsAchieved) = 0;
    virtual const KVTObjectiveHeaderDisplayBaseSO* GetHeaderDisplaySO() const = 0;
    virtual void SetActive(bool active) = 0;
};

template <typename HeaderDisplaySO>
class KVTObjectiveHeaderDisplayBase : public Engine::Component, public KVTIObjectiveHeaderDisplay {
public:
    template <typename Derived>
    static void DescribeBaseFields(Engine::FieldTable<Derived>& t) {
        t.Field("objectiveDescription", &Derived::objectiveDescription)
            .Field("objectiveHeaderDisplaySO", &Derived::displayAssetName);
    }

    const KVTObjectiveHeaderDisplayBaseSO* GetHeaderDisplaySO() const override {
        return objectiveHeaderDisplaySO();
    }
    void SetActive(bool active) override { GetObject().SetActive(active); }
    void ConfigureObjectiveDisplay(const KVTObjectiveGoal& goal) override {
        auto* description = objectiveDescription.Get();
        if (const auto* so = objectiveHeaderDisplaySO(); so && description)
            so->SetText(*description, goal);
    }
    void UpdateObjectiveProgressDisplay(const KVTObjectiveGoal&) override {}
    Engine::UI::RectTransform* GetProgressDisplayTransform() const override {
        auto* description = objectiveDescription.Get();
        return description ? Engine::UI::RectTransform::Of(description->GetObject()) : nullptr;
    }
    void SetObjectiveDisplayAchievedState(bool) override {}

    // The display's asset, from its name (none for a name of another kind).
    const HeaderDisplaySO* objectiveHeaderDisplaySO() const {
        if (!asset_ || assetFor_ != displayAssetName) {
            asset_ = KVTObjectiveHeaderDisplayBaseSO::Named(displayAssetName);
            assetFor_ = displayAssetName;
        }
        return dynamic_cast<const HeaderDisplaySO*>(asset_.get());
    }

    Engine::Handle<KVTObjectiveHeaderDescription> objectiveDescription;
    std::string displayAssetName;

private:
    mutable std::shared_ptr<const KVTObjectiveHeaderDisplayBaseSO> asset_;
    mutable std::string assetFor_;
};

class KVTObjectiveHeaderDisplayDescription
    : public KVTObjectiveHeaderDisplayBase<KVTObjectiveHeaderDisplayBaseSO> {
public:
    static void DescribeFields(Engine::FieldTable<KVTObjectiveHeaderDisplayDescription>& t) {
        DescribeBaseFields(t);
    }
};

class KVTObjectiveHeaderDisplayStat
    : public KVTObjectiveHeaderDisplayBase<KVTObjectiveHeaderDisplayStatSO> {
public:
    static void DescribeFields(Engine::FieldTable<KVTObjectiveHeaderDisplayStat> t) {
        DescribeBaseFields(t);
        t.Field("objectiveProgressLabel", &KVTObjectiveHeaderDisplayStat::objectiveProgressLabel);
    }
    void UpdateObjectiveProgressDisplay(const KVTObjectiveGoal& goal) override {
        auto* label = objectiveProgressLabel.Get();
        if (const auto* so = objectiveHeaderDisplaySO(); so && label)
            so->UpdateObjectiveProgressDisplay(*label, goal);
    }
    Engine::UI::RectTransform* GetProgressDisplayTransform() const override {
        auto* label = objectiveProgressLabel.Get();
        return label ? Engine::UI::RectTransform::Of(label->GetObject()) : nullptr;
    }

    Engine::Handle<Engine::UI::Label> objectiveProgressLabel;
};

// Its asset is a time display asset, whose counter override writes a time.
class KVTObjectiveHeaderDisplayTime : public KVTObjectiveHeaderDisplayStat {
public:
    static void DescribeFields(Engine::FieldTable<KVTObjectiveHeaderDisplayTime>& t) {
        KVTObjectiveHeaderDisplayStat::DescribeFields(t.As<KVTObjectiveHeaderDisplayStat>());
    }
};

}  // namespace KVT::Objectives
