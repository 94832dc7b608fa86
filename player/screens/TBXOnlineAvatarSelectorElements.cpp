#include "player/screens/TBXOnlineAvatarSelectorElements.h"

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace TBX::Profile {

using namespace TBX::Avatars;

namespace {
template <typename T>
void IndexOf(const DefinitionList<T>& list, std::int32_t id, std::int32_t& index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->uniqueId == id) {
            index = static_cast<std::int32_t>(i);
            return;
        }
}
}  // namespace

AvatarSelectionData AvatarSelectionData::FromCatalogue(TBXOnlineAvatarDefinitions& catalogue) {
    AvatarSelectionData data;
    // The hats' active list is built again, so a hat unlocked since the last
    // opening shows.
    data.avatarHats = catalogue.GetHats(true, false, true);
    data.avatarOverlays = catalogue.GetOverlays(true);
    data.avatarHairstyles = catalogue.GetHairstyles(true);
    data.avatarHairColors = catalogue.GetHairColors(true);
    data.avatarBases = catalogue.GetBases(true);
    return data;
}

TBXOnlineAvatarData AvatarSelectionData::MakeRecord() const {
    TBXOnlineAvatarData record;
    record.SetBaseDefinition(currentBase());
    record.SetHairstyleDefinition(currentHairstyle());
    record.SetHairColorDefinition(currentHairColor());
    record.SetOverlayDefinition(currentOverlay());
    record.SetHatDefinition(currentHat());
    return record;
}

void AvatarSelectionData::SelectRecord(const TBXOnlineAvatarData& record) {
    IndexOf(avatarBases, record.baseId, baseIdx);
    IndexOf(avatarHairstyles, record.hairstyleId, hairstyleIdx);
    IndexOf(avatarHairColors, record.hairColorId, hairColorIdx);
    IndexOf(avatarOverlays, record.overlayId, overlayIdx);
    IndexOf(avatarHats, record.hatId, hatIdx);
}

void TBXOnlineAvatarSelectorElements::DescribeFields(
    Engine::FieldTable<TBXOnlineAvatarSelectorElements>& t) {
    using E = TBXOnlineAvatarSelectorElements;
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("previewImage", &E::previewImage)
        .Field("previousOverlayButton", &E::previousOverlayButton)
        .Field("nextOverlayButton", &E::nextOverlayButton)
        .Field("randomButton", &E::randomButton)
        .Field("doneButton", &E::doneButton)
        .Field("closeButton", &E::closeButton)
        .Field("hairstyleOptions", &E::hairstyleOptions)
        .Field("hairColorOptions", &E::hairColorOptions)
        .Field("skintoneOptions", &E::skintoneOptions)
        .Field("hatOptions", &E::hatOptions);
}

void TBXOnlineAvatarSelectorElements::LoadWithAvatarData(
    std::shared_ptr<AvatarSelectionData> data,
    const TBXPlayerProfileCustomizationsServices& argServices, std::function<void()> argOnChanged) {
    avatarData = std::move(data);
    services = &argServices;
    onChanged = std::move(argOnChanged);
    renderer = std::make_unique<TBXOnlineAvatarRenderer>(services->componentLoader);
    if (!avatarData) return;
    Engine::Handle<TBXOnlineAvatarSelectorElements> self(this);
    const auto wireButton = [self](KVT::UI::KVTButton* b, auto action) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, action] {
            if (auto* e = self.Get()) action(*e);
        });
    };
    wireButton(previousOverlayButton.Get(), [](auto& e) { e.Slide(MoveDirection::Left); });
    wireButton(nextOverlayButton.Get(), [](auto& e) { e.Slide(MoveDirection::Right); });
    wireButton(randomButton.Get(), [](auto& e) { e.Randomize(); });
    wireButton(doneButton.Get(), [](auto& e) {
        if (e.onDoneButtonPressed && e.avatarData)
            e.onDoneButtonPressed(e.avatarData->MakeRecord());
    });
    wireButton(closeButton.Get(), [](auto& e) {
        if (e.onCloseButtonPressed) e.onCloseButtonPressed();
    });

    // Each row writes its index into the shared data.
    const auto listen = [this, self](TBXOnlineAvatarSelectorOptions* row,
                                     std::int32_t AvatarSelectionData::*index) {
        if (!row) return;
        row->playTapSound = services->playButtonTapSound;
        row->onSelectionChanged = [self, index](std::int32_t option) {
            auto* e = self.Get();
            if (!e || !e->avatarData) return;
            (*e->avatarData).*index = option;
            e->Changed();
        };
    };
    if (auto* row = hairstyleOptions.Get()) {
        row->Populate(avatarData->avatarHairstyles.size(), {});
        listen(row, &AvatarSelectionData::hairstyleIdx);
    }
    if (auto* row = hairColorOptions.Get()) {
        row->Populate(avatarData->avatarHairColors.size(),
                      [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
                          b.SetColor(avatarData->avatarHairColors[i]->color);
                      });
        listen(row, &AvatarSelectionData::hairColorIdx);
    }
    if (auto* row = skintoneOptions.Get()) {
        row->Populate(avatarData->avatarBases.size(),
                      [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
                          b.SetColor(avatarData->avatarBases[i]->pickerColor);
                      });
        listen(row, &AvatarSelectionData::baseIdx);
    }
    if (auto* row = hatOptions.Get()) {
        const auto hats = avatarData->avatarHats;
        row->PopulateHats(hats.size(), [&](TBXOnlineAvatarSelectorOptionsButton& b, std::size_t i) {
            const auto& hat = *hats[i];
            if (auto preview = hat.GetPreviewAsset(services->componentLoader, false))
                b.SetImage(std::move(preview));
            b.SetBadgeVisible(services->hatNeedsToBeSeen &&
                              services->hatNeedsToBeSeen(hat.uniqueId));
        });
        listen(row, &AvatarSelectionData::hatIdx);
        row->onBadgeCleared = [self, hats](std::int32_t option) {
            auto* e = self.Get();
            if (e && e->services->markHatSeen && option >= 0 &&
                option < static_cast<std::int32_t>(hats.size()))
                e->services->markHatSeen(hats[static_cast<std::size_t>(option)]->uniqueId);
        };
    }
    Resync();
}

void TBXOnlineAvatarSelectorElements::Changed() {
    if (onChanged)
        onChanged();
    else
        Resync();
}

void TBXOnlineAvatarSelectorElements::Resync() {
    if (!avatarData) return;
    if (auto* row = hairstyleOptions.Get()) row->SetSelectedOption(avatarData->hairstyleIdx);
    if (auto* row = hairColorOptions.Get()) row->SetSelectedOption(avatarData->hairColorIdx);
    if (auto* row = skintoneOptions.Get()) row->SetSelectedOption(avatarData->baseIdx);
    if (auto* row = hatOptions.Get()) row->SetSelectedOption(avatarData->hatIdx);
    if (auto* b = doneButton.Get()) b->GetObject().SetActive(true);
    DrawPreview();
}

void TBXOnlineAvatarSelectorElements::DrawPreview() {
    if (!renderer || !avatarData) return;
    renderer->SetBase(avatarData->currentBase());
    renderer->SetHairstyle(avatarData->currentHairstyle());
    renderer->SetHairColor(avatarData->currentHairColor());
    renderer->SetOverlay(avatarData->currentOverlay());
    renderer->SetHat(avatarData->currentHat());
    // The kept picture is drawn again in place, so the sprite is set each time.
    previewTexture = renderer->RenderAvatarIfNeeded(false);
    if (auto* image = previewImage.Get())
        image->SetSprite(previewTexture ? std::optional(Engine::Sprite::FromTexture(previewTexture))
                                        : std::nullopt);
}

void TBXOnlineAvatarSelectorElements::Slide(MoveDirection direction) {
    if (!avatarData) return;
    const auto count = static_cast<std::int32_t>(avatarData->avatarOverlays.size());
    if (count == 0) return;
    const std::int32_t before = avatarData->overlayIdx;
    avatarData->overlayIdx =
        ((avatarData->overlayIdx + static_cast<std::int32_t>(direction)) % count + count) % count;
    if (services && services->playButtonTapSound) services->playButtonTapSound();
    // The overlay shown changed, as a carousel's current cell does: its tick.
    if (avatarData->overlayIdx != before && services && services->playScrollTick)
        services->playScrollTick();
    Changed();
}

void TBXOnlineAvatarSelectorElements::Randomize() {
    if (!avatarData || !services || !services->random) return;
    if (services->playButtonTapSound) services->playButtonTapSound();
    const auto draw = [&](std::size_t count) {
        return count == 0 ? 0 : services->random(0, static_cast<std::int32_t>(count));
    };
    // Never the no-hat tile while there are hats.
    avatarData->hatIdx = avatarData->avatarHats.empty() ? -1 : draw(avatarData->avatarHats.size());
    avatarData->overlayIdx = draw(avatarData->avatarOverlays.size());
    avatarData->hairstyleIdx = draw(avatarData->avatarHairstyles.size());
    avatarData->hairColorIdx = draw(avatarData->avatarHairColors.size());
    avatarData->baseIdx = draw(avatarData->avatarBases.size());
    Changed();
}

void TBXOnlineAvatarSelectorElements::SetCloseButtonVisible(bool visible) {
    if (auto* b = closeButton.Get()) b->GetObject().SetActive(visible);
}

void TBXOnlineAvatarSelectorElements::ClearAllHatBadges() {
    if (auto* row = hatOptions.Get()) row->ClearAllBadges();
}

void TBXOnlineAvatarSelectorElements::MarkAllHatRewardsAsSeen() {
    if (!avatarData || !services || !services->markHatSeen) return;
    for (const auto& hat : avatarData->avatarHats)
        if (!services->hatNeedsToBeSeen || services->hatNeedsToBeSeen(hat->uniqueId))
            services->markHatSeen(hat->uniqueId);
}

}  // namespace TBX::Profile
