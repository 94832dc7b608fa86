#pragma once
// Makes a boost widget from its template under a parent; none (logged) when
// the template cannot be loaded or holds no widget.
#include <string>

namespace Engine {
class Object;
}

namespace TBX::Boosts {

class TBXBoostWidgetUI;

TBXBoostWidgetUI* InstantiateBoostWidget(const std::string& templatePath, Engine::Object& parent);

}  // namespace TBX::Boosts
