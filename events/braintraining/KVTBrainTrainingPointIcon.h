#pragma once
// The flying brain icon of the point flights and the event page, and where
// a user of it gets its icons.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
class Object;
class ObjectTemplate;
class Texture;
class World;
}  // namespace Engine

namespace KVT::Events::BrainTraining {

// One flying brain: its picture, rectangle and opacity.
//
// Data fields: "iconImage" (Image id), "iconRectTransform" (RectTransform
// id), "iconCanvasGroup" (CanvasGroup id).
class KVTBrainTrainingPointIcon : public Engine::Component {
public:
    // The template of an icon, unless the UI configuration names another.
    static constexpr const char* DEFAULT_TEMPLATE_PATH = "braintraining/KVTBrainTrainingPointIcon";

    static void DescribeFields(Engine::FieldTable<KVTBrainTrainingPointIcon>& t);
    // An icon built here, `size` wide and high, for when no template serves.
    static KVTBrainTrainingPointIcon& Build(Engine::World& world, Engine::Object& parent,
                                            Engine::Vector2 size);

    void SetIconImage(const std::string& sprite);
    Engine::UI::RectTransform* GetIconRectTransform() const { return iconRectTransform.Get(); }
    Engine::UI::CanvasGroup* GetIconCanvasGroup() const { return iconCanvasGroup.Get(); }

    Engine::Handle<Engine::UI::Image> iconImage;
    Engine::Handle<Engine::UI::RectTransform> iconRectTransform;
    Engine::Handle<Engine::UI::CanvasGroup> iconCanvasGroup;
};

// Where a user's point icons come from: the template the UI configuration
// names as "brainTrainingPointIconPath", held with its picture once loaded,
// so that every icon does not read and decode them again (an icon's picture
// is let go as soon as it shows another). A template that cannot be read is
// logged once and
// remembered: icons are built here from then on, until the configured path
// changes.
class KVTBrainTrainingPointIconSource {
public:
    KVTBrainTrainingPointIcon& Create(Engine::World& world, Engine::Object& parent,
                                      Engine::Vector2 size);

private:
    std::string path_;
    std::shared_ptr<Engine::ObjectTemplate> template_;
    std::shared_ptr<const Engine::Texture> picture_;
    bool failed_ = false;
};

}  // namespace KVT::Events::BrainTraining
