#pragma once
// The link of a rich-text label under a pointer press: its id, or empty when
// the press is outside the label or on plain text.
#include <string>

namespace Engine::UI {
class Label;
struct PointerEventData;
}  // namespace Engine::UI

namespace KVT::UI {

std::string LinkIdAtPointer(Engine::UI::Label& label, const Engine::UI::PointerEventData& data);

}  // namespace KVT::UI
