#pragma once
// The full-screen backdrop of the first-start consent flow: a dark veil
// under the consent popup, over whatever the loading screen shows, from the
// flow's start until the person has answered. Made at its first showing as
// the last child of the popup's parent, so the popup made after it lies on
// top.
#include <functional>

namespace Engine {
class Object;
}

namespace Rummy::App {

// The consent handler's backdrop switch over `parent` (which must outlive
// the switch's use; the backdrop is found again by its handle).
std::function<void(bool shown)> MakeConsentBackdrop(Engine::Object& parent);

}  // namespace Rummy::App
