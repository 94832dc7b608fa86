#pragma once
// A bot or deal-filter asset that cannot be used: the message names the file,
// the JSON path inside it and what is wrong ("Hard.json: /parameters/rules/
// checksGaps/likelihood: expected an integer").
#include <stdexcept>
#include <string>

namespace Rummy::Bots {

class RummyBotAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Rummy::Bots
