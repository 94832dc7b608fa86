#pragma once
// The screen directory: for every lazily loaded screen or asset, the resource
// path of its template. Each layer (framework, card game, game) names its
// entries; the directory documents under assets/shell/directories/ give
// their paths. An entry may be unset (empty path): its screen is then never
// built. Names the layers do not know are refused when the data is read.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Resources.h"

namespace KVT::UI {

class KVTSubDefinition;

class KVTLazyLoadingDefinitions {
public:
    virtual ~KVTLazyLoadingDefinitions() = default;

    // Reads one directory document ({"entries": {name: path, ...}}) on top of
    // what is loaded; source names the document in log lines. Unknown names
    // are refused (logged) and the rest is kept. False when anything was refused.
    bool LoadDocument(const nlohmann::json& document, std::string_view source);

    bool IsKnownEntry(std::string_view entry) const;
    // The entry's path; empty when unset. An unknown entry logs an error and
    // gives the empty path.
    const std::string& Path(std::string_view entry) const;
    bool IsSet(std::string_view entry) const { return !Path(entry).empty(); }
    // Every item of a list entry as the document gives it, unset (empty)
    // items included, in list order.
    const std::vector<std::string>& ListOptions(std::string_view entry) const;

    // The templates of a list of options, loaded as T, in the options'
    // order: an unset option is skipped, and so is one whose template cannot
    // be loaded, so the result holds no empty slot.
    template <typename T>
    static std::vector<Engine::ResourceHandle<T>> LoadResultsScreenOptions(
        Engine::Resources& resources, const std::vector<std::string>& options) {
        std::vector<Engine::ResourceHandle<T>> loaded;
        for (const std::string& path : options) {
            if (path.empty()) continue;
            if (auto element = resources.Load<T>(path)) loaded.push_back(std::move(element));
        }
        return loaded;
    }

    // The sub-definition of type T (a smaller record with one feature's
    // templates), or none. The framework directory has none.
    template <typename T>
    const T* GetSubDefinition() const {
        for (const KVTSubDefinition* s : SubDefinitionsInLookupOrder())
            if (auto* t = dynamic_cast<const T*>(s)) return t;
        return nullptr;
    }

protected:
    KVTLazyLoadingDefinitions();
    // Each layer adds the names it declares.
    void DeclareEntries(std::initializer_list<std::string_view> names);
    void DeclareListEntries(std::initializer_list<std::string_view> names);
    // A layer's own part of a document (sub-definitions); the base reads "entries".
    virtual bool LoadLayerDocument(const nlohmann::json& document, std::string_view source);
    virtual std::vector<const KVTSubDefinition*> SubDefinitionsInLookupOrder() const { return {}; }

private:
    std::set<std::string, std::less<>> known_;
    std::set<std::string, std::less<>> knownLists_;
    std::map<std::string, std::string, std::less<>> paths_;
    std::map<std::string, std::vector<std::string>, std::less<>> lists_;
};

}  // namespace KVT::UI
