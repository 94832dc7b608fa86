/*
 * Builds a row of toggles to match a list of labels and manages which one is selected.
 * activeToggles holds the row in order, left end first and right end last, and the other methods
 * index into it. Populate fills it once; RepopulateWithOptions resizes it later. A press travels
 * from the toggle's callback to Selected, which switches the others off and reports the index,
 * while a selection made through SetToggleActive reports nothing.
 */
#include "ui/controls/toggles/KVTToggleGroup.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

void KVTToggleGroup::DescribeFields(Engine::FieldTable<KVTToggleGroup>& t) {
    t.Field("leftEndToggle", &KVTToggleGroup::leftEndToggle)
        .Field("middleToggle", &KVTToggleGroup::middleToggle)
        .Field("rightEndToggle", &KVTToggleGroup::rightEndToggle);
}

// The caller must already know that middleToggle is set. The copy joins the same parent, at the
// sibling index given for its place in the row.
KVTToggle* KVTToggleGroup::CopyMiddle(std::size_t siblingIndex) {
    KVTToggle* middle = middleToggle.Get();
    Engine::Object& source = middle->GetObject();
    Engine::Object& copy = GetWorld().Clone(source, source.Parent());
    copy.SetSiblingIndex(siblingIndex);
    copy.SetActive(true);
    return copy.Find<KVTToggle>();
}

void KVTToggleGroup::Listen(KVTToggle& toggle) {
    // The handle lets a toggle outlive the group: its callback then does nothing. Assigning
    // replaces any earlier callback on the toggle.
    Engine::Handle<KVTToggleGroup> self(this);
    toggle.onToggleValueChanged = [self](KVTToggle& t, bool value) {
        if (auto* g = self.Get()) g->Selected(t, value);
    };
}

void KVTToggleGroup::SetLabels(const std::vector<std::string>& labels) {
    for (std::size_t i = 0; i < activeToggles.size() && i < labels.size(); ++i)
        if (auto* t = activeToggles[i].Get(); t && t->label) t->label->SetText(labels[i]);
}

void KVTToggleGroup::Populate(const std::vector<std::string>& labels, int startingIndex) {
    if (!activeToggles.empty()) {
        Common::KVTLogger::LogError(
            "Trying to populate a KVTToggleGroup that has already been populated!");
        return;
    }
    if (labels.size() < 2) {
        Common::KVTLogger::LogError(
            "Trying to populate a KVTToggleGroup with less than two options!");
        return;
    }
    activeToggles.push_back(leftEndToggle);
    if (KVTToggle* middle = middleToggle.Get()) {
        if (labels.size() > 2) {
            middle->GetObject().SetActive(true);
            activeToggles.push_back(middle);
            // Left end and middle take the first two labels and the right end the last, so only
            // those between need copies: five labels give copies at 2 and 3.
            for (std::size_t i = 2; i + 1 < labels.size(); ++i)
                activeToggles.push_back(CopyMiddle(i));
        } else {
            middle->GetObject().SetActive(false);
        }
    }
    activeToggles.push_back(rightEndToggle);
    SetToggleActive(startingIndex);
    for (auto& handle : activeToggles)
        if (auto* t = handle.Get()) Listen(*t);
    SetLabels(labels);
}

void KVTToggleGroup::PopulateDynamicTabs(int tabCount, int startingIndex) {
    std::vector<std::string> labels;
    for (int i = 0; i < tabCount; ++i) labels.push_back("TempName" + std::to_string(i));
    Populate(labels, startingIndex);
}

void KVTToggleGroup::RepopulateWithOptions(const std::vector<std::string>& labels,
                                           int selectedIndex) {
    if (labels.size() < 2) {
        Common::KVTLogger::LogError(
            "Trying to repopulate a KVTToggleGroup with less than two options!");
        return;
    }
    if (KVTToggle* middle = middleToggle.Get(); middle && activeToggles.size() >= 2) {
        while (activeToggles.size() < labels.size()) {
            KVTToggle* added = nullptr;
            // With only the two ends in the row, the hidden middle toggle is brought back before
            // any copy is made. Growing from 2 to 4 puts the middle at index 1, then a copy at
            // index 2.
            if (activeToggles.size() == 2 && !middle->GetObject().IsActiveSelf()) {
                middle->GetObject().SetActive(true);
                added = middle;
            } else {
                added = CopyMiddle(activeToggles.size() - 1);
            }
            activeToggles.insert(activeToggles.end() - 1, added);
            Listen(*added);
        }
        while (activeToggles.size() > labels.size()) {
            // Takes the toggle just before the right end, so both ends stay. The middle one is
            // hidden rather than destroyed because CopyMiddle still needs it as its source.
            KVTToggle* removed = activeToggles[activeToggles.size() - 2].Get();
            activeToggles.erase(activeToggles.end() - 2);
            if (!removed) continue;
            if (removed == middle)
                removed->GetObject().SetActive(false);
            else
                GetWorld().Destroy(removed->GetObject());
        }
    }
    SetLabels(labels);
    SetToggleActive(selectedIndex);
}

void KVTToggleGroup::SetToggleActive(int index) {
    const int count = GetActiveToggleSize();
    // Clamping skips the two special values: with three toggles, 7 becomes 2 and -5 becomes 0. The
    // inner max keeps the upper bound from falling below 0 for an empty row.
    if (index != -1 && index != -2) index = std::clamp(index, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        KVTToggle* t = activeToggles[static_cast<std::size_t>(i)].Get();
        if (!t) continue;
        const bool selected = i == index;
        t->SetIsOnWithoutNotify(selected);
        // The selected toggle is locked so that pressing it again cannot switch it off.
        t->SetInteractable(index != -2 && !selected);
        t->UpdateColorTargets();
    }
}

KVTToggle* KVTToggleGroup::GetToggleAtIndex(int index) const {
    if (index < 0 || index >= GetActiveToggleSize()) {
        Common::KVTLogger::LogErrorFormat("KVTToggleGroup - Unable to access toggle at index {0}",
                                          std::to_string(index));
        return nullptr;
    }
    return activeToggles[static_cast<std::size_t>(index)].Get();
}

void KVTToggleGroup::SetToggleLabels(const std::vector<std::string>& labels) {
    // Unlike in SetLabels, each surplus label logs an error through GetToggleAtIndex.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (auto* t = GetToggleAtIndex(static_cast<int>(i)); t && t->label)
            t->label->SetText(labels[i]);
}

void KVTToggleGroup::SetIsInteractable(bool interactable) {
    for (auto& handle : activeToggles)
        if (auto* t = handle.Get()) {
            // Re-enabling leaves out the toggle that is on, which keeps the selected one locked.
            t->SetInteractable(interactable && !t->IsOn());
            t->UpdateColorTargets();
        }
}

void KVTToggleGroup::Selected(KVTToggle& toggle, bool value) {
    if (!value) return;
    int chosen = -1;
    for (int i = 0; i < GetActiveToggleSize(); ++i) {
        KVTToggle* t = activeToggles[static_cast<std::size_t>(i)].Get();
        if (!t) continue;
        if (t == &toggle) {
            chosen = i;
            continue;
        }
        // Switched off without notice, so the other toggles' callbacks do not come back into
        // Selected.
        t->SetIsOnWithoutNotify(false);
        t->UpdateColorTargets();
        t->SetInteractable(true);
    }
    toggle.SetInteractable(false);
    // Runs last, once the row is consistent. A sender that is not in the row leaves chosen at -1,
    // and nothing is reported.
    if (chosen >= 0 && onSelectionChanged) onSelectionChanged(chosen);
}

}  // namespace KVT::UI
