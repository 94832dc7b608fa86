#pragma once
// Whether the view stack holds a view that is not on its way out: a view the
// game must wait for before it plays on under it.
namespace KVT::UI {

class KVTUIManagerBaseCore;

bool IsNonDismissingViewDisplayed(const KVTUIManagerBaseCore& ui);

}  // namespace KVT::UI
