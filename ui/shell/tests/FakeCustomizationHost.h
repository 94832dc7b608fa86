/*
 * Stands in for the game behind the customization flows, with a small catalogue of looks and a log
 * of the steps asked for. A flow reads the catalogue, the look in use and the last saved look,
 * then calls the change methods, which write to the log and replace the look in use. Caching
 * copies the look in use over the saved one, so a test can follow both through an apply or a
 * cancel. The log is one list of short strings, which lets a test check the order of steps of
 * different kinds.
 */
#pragma once
// The game logic as the customization flows see it: the table's look and the
// apply steps, recorded.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/services/KVTUserSettings.h"
#include "ui/shell/manager/KVTICustomizationHost.h"
#include "ui/shell/tests/ShellFakes.h"

namespace ShellTest {

template <typename D>
std::shared_ptr<D> Def(int id, const char* name) {
    auto d = std::make_shared<D>();
    d->_uniqueId = id;
    d->name = name;
    return d;
}

inline std::string Name(const std::shared_ptr<KVT::Common::KVTBackgroundDefinition>& d) {
    // A missing background is logged as "-", so a change to none reads "bg -" in the calls.
    return d ? d->name : "-";
}

struct FakeCustomizationHost : KVTICustomizationHost {
    std::shared_ptr<KVT::Common::KVTCustomizationOptions> options;
    KVTCustomizationChoice current, saved;
    KVT::Common::KVTUserSettings settings;
    std::vector<std::string> calls;
    bool locked = false;
    bool forcedReload = false;

    explicit FakeCustomizationHost(const std::filesystem::path& folder)
        : options(std::make_shared<KVT::Common::KVTCustomizationOptions>(folder)) {
        options->backgrounds = {Def<KVT::Common::KVTBackgroundDefinition>(0, "green"),
                                Def<KVT::Common::KVTBackgroundDefinition>(1, "sea"),
                                Def<KVT::Common::KVTBackgroundDefinition>(9, "night")};
        options->cardFaces = {Def<KVT::Common::KVTCardFaceDefinition>(0, "classic"),
                              Def<KVT::Common::KVTCardFaceDefinition>(9, "dark")};
        options->cardBacks = {Def<KVT::Common::KVTCardBackDefinition>(0, "red"),
                              Def<KVT::Common::KVTCardBackDefinition>(9, "black")};
        // The number 9 is the id of night, dark and black in the three lists above, so the
        // definition refers to entries that exist.
        options->darkModeDefinition = {true, 9, 9, 9};
        // The lists and the dark mode definition are filled in before this call, and the lookups
        // by id below come after it.
        options->LoadRuntimeDefinitions();
        current = {options->GetBackgroundForIdOrDefault(0), options->GetCardFaceForIdOrDefault(0),
                   options->GetCardBackForIdOrDefault(0)};
        // Both looks start equal, so a flow opens with nothing unsaved.
        saved = current;
    }
    std::shared_ptr<const KVT::Common::KVTCustomizationOptions> CustomizationOptions()
        const override {
        return options;
    }
    KVTCustomizationChoice CurrentCustomization() const override { return current; }
    KVTCustomizationChoice LastSavedCustomization() const override { return saved; }
    KVT::Common::KVTUserSettings* UserSettings() override { return &settings; }
    // Both ways of locking set the same flag: a test sees that the screen is locked, not to which
    // orientation.
    void LockScreenToCurrentOrientation() override { locked = true; }
    void LockScreenToOrientation(bool) override { locked = true; }
    void RestoreSupportedScreenOrientation() override { locked = false; }
    std::string AppTitle() const override { return "Rummy"; }
    // Empty until a test sets them, which means no event objective.
    std::optional<EventObjective> holiday, weekly;
    std::optional<EventObjective> HolidayEventObjective() const override { return holiday; }
    std::optional<EventObjective> WeeklyEventObjective() const override { return weekly; }
    void CacheCurrentCustomizationOptions() override {
        calls.push_back("cache");
        saved = current;
    }
    void ChangeBackground(std::shared_ptr<KVT::Common::KVTBackgroundDefinition> b) override {
        // The name is logged before the pointer is moved away; after the move it would read "-".
        calls.push_back("bg " + Name(b));
        current.background = std::move(b);
    }
    void ChangeCardVisuals(std::shared_ptr<KVT::Common::KVTCardFaceDefinition> f,
                           std::shared_ptr<KVT::Common::KVTCardBackDefinition> b,
                           bool force) override {
        // Both definitions are dereferenced here, so unlike the background neither may be null.
        calls.push_back("cards " + f->name + " " + b->name);
        current.cardFace = std::move(f);
        current.cardBack = std::move(b);
        // Holds the flag of the latest call only; the log does not show it.
        forcedReload = force;
    }
    void SavePreferencesNow() override { calls.push_back("save"); }
    void ReportAnalyticsForVisuals() override { calls.push_back("report"); }
    void UpdateLayout() override { calls.push_back("layout"); }
};

}  // namespace ShellTest
