/*
 * Makes the small icons that fly as points, either from a configurable template or built in code.
 * The source resolves the template path on each request, loads the template once and keeps it with
 * its picture for later icons. Any failure switches it to the built icon until the path changes,
 * so a caller gets a usable icon either way. The icon itself holds handles to its image, rectangle
 * and canvas group, filled from template data or by the builder.
 */
#include "events/braintraining/KVTBrainTrainingPointIcon.h"

#include <exception>

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "events/braintraining/KVTBrainTrainingEventsManager.h"
#include "events/hub/KVTEventImages.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::BrainTraining {

void KVTBrainTrainingPointIcon::DescribeFields(Engine::FieldTable<KVTBrainTrainingPointIcon>& t) {
    t.Field("iconImage", &KVTBrainTrainingPointIcon::iconImage)
        .Field("iconRectTransform", &KVTBrainTrainingPointIcon::iconRectTransform)
        .Field("iconCanvasGroup", &KVTBrainTrainingPointIcon::iconCanvasGroup);
}

KVTBrainTrainingPointIcon& KVTBrainTrainingPointIcon::Build(Engine::World& world,
                                                            Engine::Object& parent,
                                                            Engine::Vector2 size) {
    Engine::Object& o = world.CreateObject("BrainTrainingPointIcon", parent);
    auto& rect = o.Add<Engine::UI::RectTransform>();
    rect.SetSizeDelta(size);
    auto& icon = o.Add<KVTBrainTrainingPointIcon>();
    icon.iconRectTransform = &rect;
    icon.iconImage = &o.Add<Engine::UI::Image>();
    icon.iconCanvasGroup = &o.Add<Engine::UI::CanvasGroup>();
    return icon;
}

KVTBrainTrainingPointIcon& KVTBrainTrainingPointIconSource::Create(Engine::World& world,
                                                                   Engine::Object& parent,
                                                                   Engine::Vector2 size) {
    const auto* m = KVTBrainTrainingEventsManager::instance();
    std::string path = m ? m->brainServices.PathOf("brainTrainingPointIconPath",
                                                   KVTBrainTrainingPointIcon::DEFAULT_TEMPLATE_PATH)
                         : std::string(KVTBrainTrainingPointIcon::DEFAULT_TEMPLATE_PATH);
    // A changed path also clears the failure mark, so the new template gets its own attempt.
    if (path != path_) {
        path_ = std::move(path);
        template_ = nullptr;
        picture_ = nullptr;
        failed_ = false;
    }
    if (failed_) return KVTBrainTrainingPointIcon::Build(world, parent, size);
    std::string problem = "no such template";
    try {
        if (!template_) template_ = world.GetResources().Load<Engine::ObjectTemplate>(path_);
        if (template_) {
            Engine::Object* o = world.Instantiate(*template_, &parent);
            if (auto* icon = o ? o->Find<KVTBrainTrainingPointIcon>() : nullptr) {
                // The picture is taken from the first icon that has a sprite, before the caller
                // replaces it through SetIconImage.
                if (auto* image = icon->iconImage.Get(); image && !picture_ && image->GetSprite())
                    picture_ = image->GetSprite()->GetTexture();
                return *icon;
            }
            // An instance without the icon component is destroyed, or it would remain under the
            // parent as a stray object.
            if (o) world.Destroy(*o);
            problem = "no point icon in the template";
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    // Reached both after an exception and after a template without an icon. The mark makes later
    // calls skip loading, which also keeps the log to one entry per path.
    failed_ = true;
    template_ = nullptr;
    picture_ = nullptr;
    Common::KVTLogger::LogErrorFormat("The brain-training point icon {0} could not be made: {1}",
                                      path_, problem);
    return KVTBrainTrainingPointIcon::Build(world, parent, size);
}

void KVTBrainTrainingPointIcon::SetIconImage(const std::string& sprite) {
    Events::UI::SetEventImage(iconImage.Get(), sprite);
}

}  // namespace KVT::Events::BrainTraining
