/*
 * Splits an element's qualified name at the colon and resolves the prefix against the declarations
 * in scope. FirstChildElement tests direct children with IsElement, which compares local names
 * first, so the walk up the ancestors runs only for a matching name.
 */
#include "foundations/engine_bound/KVTXmlNamespaces.h"

#include <string>

namespace KVT::Common::Detail {

std::string_view LocalNameOf(pugi::xml_node element) {
    const std::string_view name = element.name();
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view NamespaceOf(pugi::xml_node element) {
    const std::string_view name = element.name();
    const std::size_t colon = name.find(':');
    // The attribute to look for: "x:item" needs "xmlns:x", a plain "item" needs "xmlns".
    const std::string declaration = colon == std::string_view::npos
                                        ? std::string("xmlns")
                                        : "xmlns:" + std::string(name.substr(0, colon));
    // The walk starts at the element itself, so the nearest declaration wins, even an empty one
    // that cancels an outer default. The returned view points into the document's own text and
    // must not outlive it.
    for (pugi::xml_node n = element; n && n.type() == pugi::node_element; n = n.parent()) {
        if (const pugi::xml_attribute a = n.attribute(declaration.c_str())) return a.value();
    }
    return {};
}

bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view localName) {
    return node && node.type() == pugi::node_element && LocalNameOf(node) == localName &&
           NamespaceOf(node) == ns;
}

pugi::xml_node FirstChildElement(pugi::xml_node parent, std::string_view ns,
                                 std::string_view localName) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (IsElement(child, ns, localName)) return child;
    }
    return {};
}

}  // namespace KVT::Common::Detail
