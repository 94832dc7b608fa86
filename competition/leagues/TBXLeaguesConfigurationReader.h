#pragma once
// Reads the authored leagues ladder from its JSON text and refuses one that
// cannot run: no tier with a non-empty bot pool, a placement table that is
// not four entries long, a rival id used twice, or a rival with the user's
// id. A refused ladder leaves leagues unavailable (the error says why).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "competition/leagues/TBXLeaguesConfiguration.h"

namespace TBX::Leagues {

class TBXLeaguesConfigurationReader {
public:
    static constexpr std::size_t PLACEMENT_TABLE_LENGTH = 4;

    // A new parameter set object for a parameter asset name (the reader sets
    // its weights); none for an unknown name.
    using ParametersResolver =
        std::function<std::shared_ptr<Bots::TBXBotParametersScriptableObject>(
            std::string_view name)>;

    struct Result {
        std::optional<TBXLeaguesConfiguration> configuration;
        std::string error;
    };

    static Result Parse(std::string_view text, const ParametersResolver& resolveParameters);
    // The reasons a parsed ladder cannot run; empty when it can.
    static std::string Validate(const TBXLeaguesConfiguration& configuration);
};

}  // namespace TBX::Leagues
