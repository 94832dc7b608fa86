/*
 * Builds the statistics list in every instanced layout and rebuilds it when a section folds or
 * unfolds. Init stores the callables, wires the done buttons and calls Reload, which asks the
 * source for entries once and gives the same entries to each layout's BuildRows. A header tap
 * writes the flipped state through the entry and sets pendingReload, which OnFrame turns into
 * another Reload. The done button and the back button both end in Close.
 */
#include "player/screens/RummyStatisticsScreenController.h"

#include "engine/core/World.h"

namespace Rummy::Stats {

using KVT::Stats::KVTStatisticsMenuEntry;

void RummyStatisticsRowView::DescribeFields(Engine::FieldTable<RummyStatisticsRowView>& t) {
    using R = RummyStatisticsRowView;
    // The strings are the keys of the row's data fields, so a member can be renamed as long as its
    // string stays.
    t.Field("nameText", &R::nameText)
        .Field("valueText", &R::valueText)
        .Field("button", &R::button)
        .Field("foldedMarker", &R::foldedMarker)
        .Field("unfoldedMarker", &R::unfoldedMarker);
}

void RummyStatisticsScreenElements::DescribeFields(
    Engine::FieldTable<RummyStatisticsScreenElements>& t) {
    using E = RummyStatisticsScreenElements;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("titleText", &E::titleText)
        .Field("doneButton", &E::doneButton)
        .Field("content", &E::content)
        .Field("statRowTemplate", &E::statRowTemplate)
        .Field("headerRowTemplate", &E::headerRowTemplate);
}

// Walks the entries in order and clones one template per visible entry. For a folded header A with
// two rows, then an open header B with one row, it makes three clones: A, B and B's row.
void RummyStatisticsScreenElements::BuildRows(
    const std::vector<KVTStatisticsMenuEntry>& entries,
    const std::function<std::string(std::string_view)>& text,
    const std::function<void(const KVTStatisticsMenuEntry&)>& onHeader) {
    Engine::World& world = GetWorld();
    // The old rows are destroyed at once, not at some later point, so they never share the parent
    // with the new ones. Handles whose row is already gone are skipped.
    for (auto& row : rows)
        if (auto* r = row.Get()) world.DestroyNow(r->GetObject());
    rows.clear();
    Engine::Object* parent = content.Get();
    if (!parent) return;
    if (auto* t = statRowTemplate.Get()) t->SetActive(false);
    if (auto* t = headerRowTemplate.Get()) t->SetActive(false);
    // The flag carries over from a header to the rows after it until the next header sets it
    // again. Rows ahead of the first header are therefore shown.
    bool folded = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const KVTStatisticsMenuEntry& entry = entries[i];
        const bool header = entry.kind == KVTStatisticsMenuEntry::Kind::Header;
        if (header) folded = entry.getCollapsed && entry.getCollapsed();
        if (!header && folded) continue;
        Engine::Object* original = header ? headerRowTemplate.Get() : statRowTemplate.Get();
        if (!original) continue;
        Engine::Object& copy = world.Clone(*original, parent);
        copy.SetActive(true);
        auto* view = copy.Find<RummyStatisticsRowView>();
        if (!view) continue;
        if (auto* l = view->nameText.Get()) l->SetText(text ? text(entry.nameKey) : entry.nameKey);
        if (auto* l = view->valueText.Get()) l->SetText(entry.getValue ? entry.getValue() : "");
        // Both conditions need a header, so a plain row has both markers off and a header has
        // exactly one on.
        if (auto* marker = view->foldedMarker.Get()) marker->SetActive(header && folded);
        if (auto* marker = view->unfoldedMarker.Get()) marker->SetActive(header && !folded);
        if (auto* b = view->button.Get(); b && header) {
            b->onClick.RemoveAllListeners();
            // The entry is captured by value because the vector it comes from is local to Reload
            // and gone by the time of a tap.
            b->onClick.AddListener([onHeader, entry] {
                if (onHeader) onHeader(entry);
            });
        }
        rows.emplace_back(view);
    }
}

void RummyStatisticsScreenController::DescribeFields(
    Engine::FieldTable<RummyStatisticsScreenController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<RummyStatisticsScreenElements>>());
    t.Field("dimmer", &RummyStatisticsScreenController::_dimmer);
}

void RummyStatisticsScreenController::Init(KVT::UI::KVTUIManagerBaseCore& argManager,
                                           RowsSource source,
                                           std::function<std::string(std::string_view)> text,
                                           std::function<void()> argOnDone) {
    manager = &argManager;
    rowsSource = std::move(source);
    lookUpText = std::move(text);
    onDone = std::move(argOnDone);
    Engine::Handle<RummyStatisticsScreenController> self(this);
    for (RummyStatisticsScreenElements* e : instancedLayouts) {
        if (auto* b = e->doneButton.Get()) {
            // Clearing first keeps a repeated Init from stacking listeners, which would run Close
            // more than once per click.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->Close();
            });
        }
    }
    Reload();
}

void RummyStatisticsScreenController::Reload() {
    const std::vector<KVTStatisticsMenuEntry> entries =
        rowsSource ? rowsSource() : std::vector<KVTStatisticsMenuEntry>{};
    Engine::Handle<RummyStatisticsScreenController> self(this);
    // A header tap stores the new state and rebuilds after the tap's event is over.
    auto onHeader = [self](const KVTStatisticsMenuEntry& header) {
        // A header without getCollapsed counts as open, so a tap on it asks for true, meaning
        // folded. The state is read at tap time, not taken from when the row was built.
        if (header.setCollapsed)
            header.setCollapsed(!(header.getCollapsed && header.getCollapsed()));
        if (auto* c = self.Get()) c->pendingReload = true;
    };
    for (RummyStatisticsScreenElements* e : instancedLayouts)
        e->BuildRows(entries, lookUpText, onHeader);
}

bool RummyStatisticsScreenController::HandleBackButtonPressed() {
    Close();
    return true;
}

void RummyStatisticsScreenController::Close() {
    // The dismissal is requested before onDone runs, so an action that opens something else starts
    // with this screen already told to go.
    if (manager) manager->DismissView(this);
    if (onDone) onDone();
}

}  // namespace Rummy::Stats
