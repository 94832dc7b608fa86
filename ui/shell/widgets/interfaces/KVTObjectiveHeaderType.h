#pragma once
// The bar an objective shows in the header: the normal one, or the one of
// challenge objectives.
namespace KVT::UI {

enum class KVTObjectiveHeaderType : int { Normal = 0, Challenge = 1 };

}  // namespace KVT::UI
