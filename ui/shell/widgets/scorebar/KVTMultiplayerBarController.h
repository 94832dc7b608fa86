#pragma once
// The persistent score bar of a two-player match against a recorded
// opponent: names, avatars, scores and fills of both players on every
// layout's element, the leader raised, bursts on the bars and in the centre,
// and a slide with the toolbar. Names can be shown as pictures rendered into
// one atlas that the bar owns.
//
// Data fields: "layoutPrefabs", "toggleTravelDistance".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/text/KVTNativeTextHandler.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarElements.h"
#include "ui/shell/widgets/scorebar/KVTMultiplayerBarLogic.h"

namespace KVT::UI {

// The rendered names' atlas as the bar's slot holds it.
struct KVTOwnedNameAtlas {
    std::unique_ptr<Common::KVTNativeTextAtlas> atlas;
    void Dispose() {
        if (atlas) atlas->Dispose();
        atlas.reset();
    }
};

class KVTMultiplayerBarController : public KVTMultiLayoutUI<KVTMultiplayerBarElements>,
                                    public virtual KVTIPersistentUI {
public:
    static constexpr float TOGGLE_ANIMATION_DURATION = 0.25f;
    static constexpr float TOGGLE_ANIMATION_DELAY = 0.0f;

    static void DescribeFields(Engine::FieldTable<KVTMultiplayerBarController>& t);

    KVTMultiplayerBarController();
    ~KVTMultiplayerBarController() override;

    // The names as rendered pictures.
    void UpdatePlayerNames(const std::string& first, const std::string& second);
    virtual void UpdatePlayerNameLabels(const std::string& first, const std::string& second);
    // Uses the atlas when it already holds both names; otherwise the old one
    // is disposed and both are rendered anew (the answer comes later).
    virtual void UpdatePlayerNameImages(const std::string& first, const std::string& second);
    // Animates only elements that are displayed.
    void UpdatePlayerScores(std::int64_t firstScore, float firstFill, Engine::Color firstColour,
                            std::int64_t secondScore, float secondFill, Engine::Color secondColour,
                            bool animateFill);
    void UpdatePlayerAvatars(const std::shared_ptr<Engine::Texture>& first,
                             const std::shared_ptr<Engine::Texture>& second);
    void FireParticles(bool left, bool right);
    void FireCenterParticles();
    void StopParticles();
    float GetHeight() const;
    float GetToolbarOffset() const;
    virtual bool CanToggleMultiplayerBar() const { return !toggleAnimation; }
    // A request during a running slide is dropped, but the caller's
    // completion still runs at once.
    virtual void ToggleMultiplayerBar(bool toolbarShowing, std::function<void()> onCompletion);
    void HandleScreenSizeChanged(const KVTLayout& layout) override;
    void CleanupBar();
    bool isToolbarShowing() const { return _isToolbarShowing; }
    const Common::KVTNativeTextAtlas* nameAtlas() const;
    // The text renderer behind the name pictures (the engine's fonts by default).
    void SetTextHandler(std::unique_ptr<Common::KVTNativeTextHandler> handler);

    float toggleTravelDistance = 0.0f;
    KVTTweenerPtr toggleAnimation;

protected:
    void OnDestroyed() override;

private:
    void ShowNameImages();

    KVTNameAtlasSlot<KVTOwnedNameAtlas> nameAtlas_;
    std::unique_ptr<Common::KVTNativeTextHandler> textHandler_;
    bool _isToolbarShowing = true;
    // Replies of the renderer check it, so one after destruction is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace KVT::UI
