/*
 * Stands in for the real loading of card art, so a table can be built and drawn without asset
 * files. The loader hands out a nested logic object that paints its own texture, answers each
 * configure request before returning, and writes what it was given into the loader's public
 * fields, where tests read it. The logic keeps a reference to its loader and must not outlive it.
 */
#pragma once
// A card loader for table tests: its logic gives every card the real quad
// geometry over a two-colour atlas (fronts on the left half, backs on the
// right) and records what it was asked to configure and show.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/base/KVTCard.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTCardLoaderLogic.h"

namespace KVT::Common {

class RecordingCardLoader : public KVTCardLoader {
public:
    static constexpr Engine::Color32 FRONT_COLOR{250, 250, 250};
    static constexpr Engine::Color32 BACK_COLOR{30, 60, 170};

    // Init runs in the constructor body, when the fields below already have their defaults and
    // virtual calls reach this class's CreateLogic.
    RecordingCardLoader() { Init({102, 152}, {102, 152}); }

    // Borrowed pointers, kept just as passed in; they show the latest request only.
    const KVTCardFaceDefinition* configuredFace = nullptr;
    const KVTCardBackDefinition* configuredBack = nullptr;
    const KVTCardShadowDefinition* configuredShadow = nullptr;
    int configures = 0;
    const KVTCardDefinition* lastFace = nullptr;
    const KVTCardDefinition* lastBack = nullptr;
    int imagesSet = 0;

protected:
    std::unique_ptr<KVTCardLoaderLogic> CreateLogic(Engine::Vector2, Engine::Vector2) override {
        return std::make_unique<Logic>(*this);
    }

private:
    class Logic : public KVTCardLoaderLogic {
    public:
        // Dereferences the loader's default material, which therefore has to exist before
        // CreateLogic is called.
        explicit Logic(RecordingCardLoader& owner)
            : KVTCardLoaderLogic(*owner.cardDefaultMaterial, owner.colliderScaleFactor),
              owner_(owner),
              atlas_(std::make_shared<Engine::Texture>(64, 32, "CardAtlas")) {
            // Columns 0 to 31 get the front colour and 32 to 63 the back colour.
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 64; ++x)
                    atlas_->SetPixel(x, y, x < 32 ? FRONT_COLOR : BACK_COLOR);
            // Point sampling keeps the two colours from mixing where the halves meet, so a pixel
            // test sees exact values.
            atlas_->SetFilter(Engine::TextureFilter::Point);
            cardDefaultMaterial()->SetMainTexture(atlas_);
            cardDefaultMaterial()->SetBlend(Engine::BlendMode::Opaque);
        }
        void Configure(const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
                       const KVTCardShadowDefinition* shadow, const OnConfigured& onConfigured,
                       const KVTCustomCardImageDefinition*) override {
            Record(face, back, shadow);
            // Listeners hear of the atlas before the caller's callback runs. LoadForLayout records
            // the same way but does not raise this event.
            onCardAtlasChanged.Trigger();
            if (onConfigured) onConfigured(true);
        }
        void LoadForLayout(KVTLayoutOrientation, const KVTCardFaceDefinition* face,
                           const KVTCardBackDefinition* back, const KVTCardShadowDefinition* shadow,
                           const OnConfigured& onConfigured,
                           const KVTCustomCardImageDefinition*) override {
            Record(face, back, shadow);
            if (onConfigured) onConfigured(true);
        }
        void SetCardImage(KVTCard& card, Card::KVTCardSide side,
                          const KVTCardDefinition* definition, float ratio, float height) override {
            // A card without a renderer is neither changed nor counted, so imagesSet counts only
            // images really applied.
            if (card.cardComponents.renderer() == nullptr) return;
            const bool front = side == Card::KVTCardSide::Front;
            (front ? owner_.lastFace : owner_.lastBack) = definition;
            ++owner_.imagesSet;
            // Each rectangle is inset by 0.02 within its half: the front spans 0.02 to 0.48 and
            // the back 0.52 to 0.98 across, so neither touches the border at 0.5.
            const Engine::Rect half = front ? Engine::Rect(0.02f, 0.02f, 0.46f, 0.96f)
                                            : Engine::Rect(0.52f, 0.02f, 0.46f, 0.96f);
            // A negative ratio asks for the default of two thirds; zero and above are used as
            // given.
            SetQuadImage(card.cardComponents, side, cardDefaultMaterial(), half,
                         ratio < 0 ? 2.0f / 3.0f : ratio, height);
        }
        void SetCardImageWithResourceName(KVTCard& card, Card::KVTCardSide side,
                                          const KVTCardDefinition* definition, float ratio,
                                          float height) override {
            // Takes the same path, so these calls count in imagesSet and update the last
            // definition too.
            SetCardImage(card, side, definition, ratio, height);
        }
        void SetCardTagetPixelSize(Engine::Vector2, Engine::Vector2) override {}
        void UpdateSharedCardShadowMesh(const KVTCardShadowDefinition*, float ratio,
                                        float height) override {
            UpdateSharedShadowMesh(*cardDefaultMaterial(), {0, -0.02f}, {0.1f, 0.1f, 0.8f, 0.8f},
                                   {0.52f, 0.02f, 0.02f, 0.02f}, ratio, height);
        }

    private:
        void Record(const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
                    const KVTCardShadowDefinition* shadow) {
            owner_.configuredFace = face;
            owner_.configuredBack = back;
            owner_.configuredShadow = shadow;
            ++owner_.configures;
        }
        RecordingCardLoader& owner_;
        std::shared_ptr<Engine::Texture> atlas_;
    };
};

}  // namespace KVT::Common
