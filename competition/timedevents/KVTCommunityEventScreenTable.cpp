/*
 * Turns a popup type into a live controller on screen, and path lists into results-screen blocks.
 * A popup request goes from type to path, from path to template and from template to a controller
 * built for that type; the caller's hook then runs before the view is handed to the UI manager.
 * Results-screen blocks share one template loader and come back either as templates or as
 * instances under a parent. Set world and uiManager before asking for popups; without world no
 * template loads. Failures are logged and give null, false or a shorter list.
 */
#include "competition/timedevents/KVTCommunityEventScreenTable.h"

#include "competition/timedevents/KVTCommunityEventPopups.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::TimedEvents {

using Type = KVTCommunityEventPopupType;

namespace {

constexpr const char* NOTE = " [the screen template belongs to the community event]";

// Gives the enum's number, not its name, so a log line has to be matched against the enum's
// values.
std::string TypeName(Type type) {
    return std::to_string(static_cast<int>(type));
}

// Returns the shared base pointer, so InstantiatePopup can hold the result of each controller
// class in one variable. The UI manager is stored before the controller is returned, so it is
// already there when ShowPopup runs the caller's hook. A failed instantiation passes through as
// null.
template <typename Controller>
KVTICommunityEventController* Build(UI::KVTUIManagerBaseCore& ui,
                                    const Engine::ObjectTemplate& popupTemplate) {
    auto* controller = UI::InstantiateMultiLayoutUI<Controller>(ui, popupTemplate);
    if (controller) controller->uiManager = &ui;
    return controller;
}

}  // namespace

// A known type whose path was left blank still gives a filled optional holding an empty string.
// Callers therefore have to test for both no value and an empty one, as InstantiatePopup does.
std::optional<std::string> KVTCommunityEventLazyLoadingDefinitions::GetPath(Type type) const {
    switch (type) {
        case Type::Choice:
            return choicePopupPath;
        case Type::StartingSoon:
            return startingSoonPopupPath;
        case Type::TimeToPlay:
            return timeToPlayPopupPath;
        case Type::Hub:
            return hubPopupPath;
        case Type::End:
            return endPopupPath;
        case Type::RewardUnlocked:
            return unlockedPopupPath;
        default:
            return std::nullopt;
    }
}

KVTICommunityEventController* KVTCommunityEventLazyLoadingDefinitions::InstantiatePopup(
    Type type) const {
    const auto path = GetPath(type);
    if (!path || path->empty()) {
        Common::KVTLogger::LogError("Unable to find path " + TypeName(type) + NOTE);
        return nullptr;
    }
    auto popupTemplate =
        world ? world->GetResources().Load<Engine::ObjectTemplate>(*path) : nullptr;
    // A missing UI manager ends here too, under the same "Unable to load" message, because the
    // builds below dereference both pointers.
    if (!popupTemplate || !uiManager) {
        Common::KVTLogger::LogError("Unable to load " + TypeName(type) + " " + *path + NOTE);
        return nullptr;
    }
    KVTICommunityEventController* made = nullptr;
    // Keep these cases in step with GetPath. A type added only there would load its template,
    // match nothing here and end as "Unable to build".
    switch (type) {
        case Type::Choice:
            made = Build<KVTCommunityEventChoiceController>(*uiManager, *popupTemplate);
            break;
        case Type::StartingSoon:
            made = Build<KVTCommunityEventStartingSoonController>(*uiManager, *popupTemplate);
            break;
        case Type::TimeToPlay:
            made = Build<KVTCommunityEventTimeToPlayController>(*uiManager, *popupTemplate);
            break;
        case Type::Hub:
            made = Build<KVTCommunityEventHubController>(*uiManager, *popupTemplate);
            break;
        case Type::End:
            made = Build<KVTCommunityEventEndController>(*uiManager, *popupTemplate);
            break;
        case Type::RewardUnlocked:
            made = Build<KVTCommunityEventRewardUnlockedController>(*uiManager, *popupTemplate);
            break;
        default:
            break;
    }
    if (!made) Common::KVTLogger::LogError("Unable to build " + TypeName(type) + NOTE);
    return made;
}

bool KVTCommunityEventLazyLoadingDefinitions::ShowPopup(
    Type type, const std::function<void(KVTICommunityEventController&)>& onInstantiated) const {
    auto* controller = InstantiatePopup(type);
    if (!controller) return false;
    // The hook runs between building and showing, so the caller can fill in the controller before
    // the view is presented. An empty function is allowed and skipped.
    if (onInstantiated) onInstantiated(*controller);
    ShowPopup(*controller, true, true);
    return true;
}

bool KVTCommunityEventLazyLoadingDefinitions::ShowPopup(KVTICommunityEventController& controller,
                                                        bool addTweenIfMissing,
                                                        bool playDefaultSound) const {
    // The controller interface is not assumed to be a view, so this is a run-time check. Casting
    // the address gives null on a mismatch, where casting the reference would throw.
    auto* view = dynamic_cast<UI::KVTIPresentableUIView*>(&controller);
    if (!uiManager || !view) return false;
    uiManager->ShowView(view, nullptr, {}, addTweenIfMissing, playDefaultSound);
    return true;
}

// The class name serves only the log text; the type of the loaded template is not checked against
// it.
std::shared_ptr<Engine::ObjectTemplate> KVTCommunityEventLazyLoadingDefinitions::LoadTemplate(
    const std::string& path, const char* componentClass) const {
    auto component = world ? world->GetResources().Load<Engine::ObjectTemplate>(path) : nullptr;
    if (!component)
        Common::KVTLogger::LogError(std::string("Unable to load ") + componentClass + " " + path +
                                    NOTE);
    return component;
}

std::vector<UI::KVTMultiLayoutElementBase*> KVTCommunityEventLazyLoadingDefinitions::LoadComponents(
    const std::vector<std::string>& paths, const char* componentClass,
    Engine::Object& parent) const {
    std::vector<UI::KVTMultiLayoutElementBase*> made;
    for (const auto& path : paths) {
        auto component = LoadTemplate(path, componentClass);
        // No separate check of world is needed: LoadTemplate returns a template only when world is
        // set.
        auto* object = component ? world->Instantiate(*component, &parent) : nullptr;
        auto* element = object ? object->Find<UI::KVTMultiLayoutElementBase>() : nullptr;
        if (!element) {
            // Logs only when the template loaded but gave no usable element; a failed load was
            // already logged by LoadTemplate.
            if (component)
                Common::KVTLogger::LogError(std::string("Unable to load ") + componentClass + " " +
                                            path + NOTE);
            // Skipped paths leave no gap: if the second of three fails, the result holds two
            // elements and index 1 belongs to the third path. Do not use a result index to look up
            // its path.
            continue;
        }
        made.push_back(element);
    }
    return made;
}

std::vector<std::shared_ptr<Engine::ObjectTemplate>>
KVTCommunityEventLazyLoadingDefinitions::LoadTemplates(const std::vector<std::string>& paths,
                                                       const char* componentClass) const {
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> loaded;
    // Failed loads are dropped here as in LoadComponents, but nothing is instantiated, so no
    // parent is needed.
    for (const auto& path : paths)
        if (auto component = LoadTemplate(path, componentClass))
            loaded.push_back(std::move(component));
    return loaded;
}

std::vector<std::shared_ptr<Engine::ObjectTemplate>>
KVTCommunityEventLazyLoadingDefinitions::LoadResultsScreenHeaderTemplates() const {
    return LoadTemplates(resultsScreenHeaderComponentViewPaths,
                         "KVTCommunityEventResultsScreenHeaderComponentView");
}

std::vector<std::shared_ptr<Engine::ObjectTemplate>>
KVTCommunityEventLazyLoadingDefinitions::LoadResultsScreenDetailsTemplates() const {
    return LoadTemplates(resultsScreenDetailsComponentViewPaths,
                         "KVTCommunityEventResultsScreenDetailsComponentView");
}

std::vector<UI::KVTMultiLayoutElementBase*>
KVTCommunityEventLazyLoadingDefinitions::LoadResultsScreenHeaderComponentOptions(
    Engine::Object& parent) const {
    return LoadComponents(resultsScreenHeaderComponentViewPaths,
                          "KVTCommunityEventResultsScreenHeaderComponentView", parent);
}

std::vector<UI::KVTMultiLayoutElementBase*>
KVTCommunityEventLazyLoadingDefinitions::LoadResultsScreenDetailsComponentOptions(
    Engine::Object& parent) const {
    return LoadComponents(resultsScreenDetailsComponentViewPaths,
                          "KVTCommunityEventResultsScreenDetailsComponentView", parent);
}

const std::vector<Type>& KVTCommunityEventLazyLoadingDefinitions::GetPopupTypes() const {
    // The list is filled on the first call and reused afterwards, which is why _popups is mutable.
    // The loop relies on Choice being the lowest and RewardUnlocked the highest of consecutive
    // values; a type added outside that range would be left out.
    if (_popups.empty())
        for (int v = static_cast<int>(Type::Choice); v <= static_cast<int>(Type::RewardUnlocked);
             ++v)
            _popups.push_back(static_cast<Type>(v));
    return _popups;
}

}  // namespace KVT::TimedEvents
