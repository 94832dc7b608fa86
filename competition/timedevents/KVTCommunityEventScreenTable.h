#pragma once
// The table of a community event's screen templates: one popup template per
// popup type, the results-screen component templates and the toolbar
// button's template. The manager opens its popups through it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/timedevents/KVTCommunityEventManager.h"

namespace Engine {
class Object;
class ObjectTemplate;
class World;
}  // namespace Engine
namespace KVT::UI {
class KVTUIManagerBaseCore;
class KVTIPresentableUIView;
class KVTMultiLayoutElementBase;
}  // namespace KVT::UI

namespace KVT::TimedEvents {

class KVTICommunityEventController;

class KVTCommunityEventLazyLoadingDefinitions {
public:
    std::string choicePopupPath;
    std::string startingSoonPopupPath;
    std::string timeToPlayPopupPath;
    std::string hubPopupPath;
    std::string endPopupPath;
    std::string unlockedPopupPath;
    std::vector<std::string> resultsScreenHeaderComponentViewPaths;
    std::vector<std::string> resultsScreenDetailsComponentViewPaths;
    std::string playfieldButtonBarPath;

    // The template of the type; none for None or an unknown value.
    std::optional<std::string> GetPath(KVTCommunityEventPopupType type) const;
    // The popup of the type instantiated with its controller; none (logged)
    // when the type has no template or it does not load or build.
    KVTICommunityEventController* InstantiatePopup(KVTCommunityEventPopupType type) const;
    // Instantiates and shows the popup; false when it could not be made.
    bool ShowPopup(KVTCommunityEventPopupType type,
                   const std::function<void(KVTICommunityEventController&)>& onInstantiated) const;
    // Shows a made popup; false without a UI manager or a presentable view.
    bool ShowPopup(KVTICommunityEventController& controller, bool addTweenIfMissing,
                   bool playDefaultSound) const;
    // The results-screen blocks of the path lists, made under the parent in
    // list order; a template that does not load is left out (logged).
    std::vector<UI::KVTMultiLayoutElementBase*> LoadResultsScreenHeaderComponentOptions(
        Engine::Object& parent) const;
    std::vector<UI::KVTMultiLayoutElementBase*> LoadResultsScreenDetailsComponentOptions(
        Engine::Object& parent) const;
    // The same blocks' templates, in list order, for a results screen that
    // places them on its layouts itself; one that does not load is left out
    // (logged).
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> LoadResultsScreenHeaderTemplates() const;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> LoadResultsScreenDetailsTemplates() const;
    // Every popup type but None, in value order.
    const std::vector<KVTCommunityEventPopupType>& GetPopupTypes() const;

    // Where popups are made and shown; none of either shows nothing.
    UI::KVTUIManagerBaseCore* uiManager = nullptr;
    Engine::World* world = nullptr;

private:
    std::shared_ptr<Engine::ObjectTemplate> LoadTemplate(const std::string& path,
                                                         const char* componentClass) const;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> LoadTemplates(
        const std::vector<std::string>& paths, const char* componentClass) const;
    std::vector<UI::KVTMultiLayoutElementBase*> LoadComponents(
        const std::vector<std::string>& paths, const char* componentClass,
        Engine::Object& parent) const;
    mutable std::vector<KVTCommunityEventPopupType> _popups;
};

}  // namespace KVT::TimedEvents
