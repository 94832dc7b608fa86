#pragma once
// The namespace lookups that pugixml leaves to its user: an element's
// namespace is its prefix (or the default) resolved through the xmlns
// attributes of the element and its ancestors.
#include <pugixml.hpp>

#include <string_view>

namespace KVT::Common::Detail {

// Empty for an element in no namespace.
std::string_view NamespaceOf(pugi::xml_node element);
std::string_view LocalNameOf(pugi::xml_node element);
bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view localName);
// The first child element with that namespace and local name; empty for none.
pugi::xml_node FirstChildElement(pugi::xml_node parent, std::string_view ns,
                                 std::string_view localName);

}  // namespace KVT::Common::Detail
