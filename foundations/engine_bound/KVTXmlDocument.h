#pragma once
// A parsed XML text on pugixml, with the namespace lookups that pugixml leaves
// to its user. Nothing outside the text is ever fetched: pugixml resolves no
// external entities and no document type definitions.
#include <pugixml.hpp>

#include <memory>
#include <string_view>

namespace KVT::Common::Detail {

class KVTXmlDocument {
public:
    // Throws std::runtime_error for a malformed text.
    static KVTXmlDocument Parse(std::string_view xmlText);

    pugi::xml_node RootElement() const { return document_->document_element(); }

private:
    std::unique_ptr<pugi::xml_document> document_;
};

// The namespace of an element: its prefix (or the default) resolved through
// the xmlns attributes of the element and its ancestors; empty for none.
std::string_view NamespaceOf(pugi::xml_node element);
std::string_view LocalNameOf(pugi::xml_node element);
bool IsElement(pugi::xml_node node, std::string_view ns, std::string_view localName);
// The first child element with that namespace and local name; empty for none.
pugi::xml_node FirstChildElement(pugi::xml_node parent, std::string_view ns,
                                 std::string_view localName);

}  // namespace KVT::Common::Detail
