/*
 * Loads the goal slots' colours from JSON and picks one by slot number. The loader parses the
 * text, insists on an object and reads four optional keys into a fresh asset. It returns that
 * asset only after all four reads succeed, so an exception on the way leaves no half-filled one
 * behind.
 */
#include "ui/controls/toasts/KVTGoalColors.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace KVT::UI {

// Out-of-range numbers go to the nearest end: 0 gives slot 1's colour and 9 gives slot 4's. The
// reference points into this asset and must not outlive it.
const Engine::Color& KVTGoalColors::ColorOfGoalNumber(int number) const {
    switch (std::clamp(number, 1, 4)) {
        case 1:
            return goal1Color;
        case 2:
            return goal2Color;
        case 3:
            return goal3Color;
        default:
            return goal4Color;
    }
}

namespace {

void ReadColor(const nlohmann::json& doc, const char* key, Engine::Color& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_array() || it->size() < 3 || it->size() > 4)
        throw std::runtime_error(std::string(key) + " is not three or four numbers");
    // Values are gathered here first, so a bad entry throws before out is changed. Alpha stays 1
    // when only three numbers are given.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_number())
            throw std::runtime_error(std::string(key) + " is not three or four numbers");
        v[i] = (*it)[i].get<float>();
    }
    out = Engine::Color{v[0], v[1], v[2], v[3]};
}

}  // namespace

void RegisterGoalColorsLoader(Engine::Resources& resources) {
    resources.RegisterLoader<KVTGoalColors>({".json"}, [](const std::string&, std::string bytes) {
        const auto doc = nlohmann::json::parse(bytes);
        if (!doc.is_object()) throw std::runtime_error("goal colours are not an object");
        auto colors = std::make_shared<KVTGoalColors>();
        ReadColor(doc, "goal1Color", colors->goal1Color);
        ReadColor(doc, "goal2Color", colors->goal2Color);
        ReadColor(doc, "goal3Color", colors->goal3Color);
        ReadColor(doc, "goal4Color", colors->goal4Color);
        return colors;
    });
}

}  // namespace KVT::UI
