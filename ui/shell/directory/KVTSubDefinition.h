#pragma once
// A sub-definition of the screen directory: the template paths of one
// feature, stored inside the directory document under its field name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace KVT::UI {

class KVTSubDefinition {
public:
    virtual ~KVTSubDefinition() = default;
    // {name: path, ...}; every name is kept (the feature that reads the record knows its names).
    bool Load(const nlohmann::json& entries, std::string_view source);
    // Empty when unset.
    const std::string& Path(std::string_view entry) const;
    // A list entry ([path, ...]); empty when unset.
    const std::vector<std::string>& List(std::string_view entry) const;
    // The entry is named in the document (also with an empty path).
    bool Has(std::string_view entry) const;

private:
    std::map<std::string, std::string, std::less<>> paths_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

}  // namespace KVT::UI
