#pragma once
// The puzzle gallery and the puzzle detail screen as the UI manager drives
// them: the screens live with the puzzles (a game that has the feature
// registers their component types), the UI manager builds them from its
// screen directory and reaches them through these interfaces only.
#include <functional>
#include <memory>

namespace KVT::Assets {
class KVTResourceDefinition;
}  // namespace KVT::Assets

namespace KVT::Common {

using Assets::KVTResourceDefinition;

class KVTIPuzzleGalleryScreen {
public:
    virtual ~KVTIPuzzleGalleryScreen() = default;
    // Run by the close button, the back key and the dimmer.
    virtual void SetCancelButtonCB(std::function<void()> action) = 0;
};

class KVTIPuzzleDetailScreen {
public:
    using Definition = std::shared_ptr<const KVTResourceDefinition>;
    // The shown puzzle and whether the swipe pages forward.
    using ChangePageCB = std::function<void(const Definition& current, bool pageForward)>;

    virtual ~KVTIPuzzleDetailScreen() = default;
    // Shows that puzzle on every layout; the one already shown keeps its images.
    virtual void ConfigureWithResourceDefinition(Definition definition) = 0;
    virtual void SetCancelButtonCB(std::function<void()> action) = 0;
    virtual void SetOnPreviewSetCB(std::function<void()> action) = 0;
    virtual void SetOnChangePageCB(ChangePageCB action) = 0;
    // Every layout re-reads the reminder setting of the puzzle manager.
    virtual void RefreshNotificationToggle() = 0;
    virtual const Definition& ShownDefinition() const = 0;
};

}  // namespace KVT::Common
