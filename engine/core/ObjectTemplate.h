#pragma once
// A template: a document holding one object tree (one entry in "objects"),
// built into the scene by World::Instantiate as often as needed. Loaded by
// Resources from ".json" files or made from text.
//
// Scene and template documents share one form:
//   {"objects": [{"name": "Table", "id": "table", "active": true, "tag": "",
//                 "layer": 0, "position": [0, 0, 0], "rotation": [0, 0, 0],
//                 "scale": [1, 1, 1],
//                 "components": [{"type": "Spinner", "speed": 2}],
//                 "children": [...]}]}
// Every key but "components"' fields is optional; rotation is Euler degrees.
// Numbers are read the same in every locale.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"

namespace Engine {

class ObjectTemplate : public Asset {
public:
    // Throws SceneDataError naming fileName when the text is not JSON or
    // does not hold exactly one object.
    static std::shared_ptr<ObjectTemplate> FromText(std::string_view text, std::string fileName);
    ~ObjectTemplate() override;

    // The document, parsed again from the checked text at each call: a
    // parsed tree takes two to three times the memory of its text, and a
    // template is built once or a few times while its screen keeps it for
    // as long as the screen lives.
    nlohmann::json Document() const;
    const std::string& FileName() const { return fileName_; }

    struct PassKey {};
    ObjectTemplate(PassKey, std::string text, std::string fileName);

private:
    std::string text_;
    std::string fileName_;
};

}  // namespace Engine
