/*
 * Fills a scrolling list with text rows and links its done button to a callback. Init hides the
 * template row, and LoadEntries then clones it under the layout object when createdViews has no
 * live row for an index. Slot i of createdViews belongs to entry i, so a later load rewrites the
 * same rows in place.
 */
#include "ui/controls/layout/KVTScrollViewElements.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace KVT::UI {

void KVTScrollViewElements::DescribeFields(Engine::FieldTable<KVTScrollViewElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("doneButton", &KVTScrollViewElements::doneButton)
        .Field("scrollViewTemplate", &KVTScrollViewElements::scrollViewTemplate)
        .Field("scrollViewLayout", &KVTScrollViewElements::scrollViewLayout)
        .Field("viewScrollRect", &KVTScrollViewElements::viewScrollRect);
}

void KVTScrollViewElements::Init() {
    if (auto* row = scrollViewTemplate.Get()) row->GetObject().SetActive(false);
}

void KVTScrollViewElements::LoadEntries(const std::vector<std::string>& entries) {
    Engine::UI::Label* rowTemplate = scrollViewTemplate.Get();
    Engine::UI::RectTransform* layout = scrollViewLayout.Get();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Engine::UI::Label* row = i < createdViews.size() ? createdViews[i].Get() : nullptr;
        // A handle can come back empty for a row that was destroyed elsewhere, so its slot is
        // filled again rather than a new one added.
        if (row == nullptr) {
            if (rowTemplate == nullptr || layout == nullptr) break;
            Engine::Object& copy = GetWorld().Clone(rowTemplate->GetObject(), &layout->GetObject());
            row = copy.Find<Engine::UI::Label>();
            if (i < createdViews.size())
                createdViews[i] = Engine::Handle<Engine::UI::Label>(row);
            else
                createdViews.emplace_back(row);
        }
        if (row == nullptr) continue;
        // A clone of the inactive template and a row hidden by a shorter load both need switching
        // on.
        row->GetObject().SetActive(true);
        row->SetText(entries[i]);
    }
    // With 5 rows made and 3 entries, rows 3 and 4 are hidden.
    for (std::size_t i = entries.size(); i < createdViews.size(); ++i)
        if (auto* row = createdViews[i].Get()) row->GetObject().SetActive(false);
    if (auto* scroll = viewScrollRect.Get()) scroll->SetNormalizedPosition({1, 1});
}

void KVTScrollViewElements::SetDoneButtonCallback(std::function<void()> action) {
    if (auto* button = doneButton.Get(); button && action)
        button->onClick.AddListener(std::move(action));
}

}  // namespace KVT::UI
