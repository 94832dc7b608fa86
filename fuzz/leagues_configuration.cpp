// The leagues' authored configurations as a changed asset or a remote copy
// could hold them: the first byte picks the ladder or the special opponents,
// the rest is the JSON text. Neither reader throws; a ladder it accepts is
// one that can run, and a refused one says why.
#include <string>

#include "competition/leagues/TBXLeaguesConfigurationReader.h"
#include "competition/leagues/specialopponent/TBXSpecialOpponentConfigurationReader.h"
#include "competition/leagues/tests/LeaguesTestSupport.h"
#include "fuzz/FuzzSupport.h"

using namespace TBX::Leagues;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        const auto result =
            TBXLeaguesConfigurationReader::Parse(text, LeaguesTest::NamedResolver());
        if (!result.configuration) {
            Fuzz::Check(!result.error.empty());
            return 0;
        }
        Fuzz::Check(TBXLeaguesConfigurationReader::Validate(*result.configuration).empty());
        return 0;
    }
    const auto result = TBXSpecialOpponentConfigurationReader::Parse(
        text, [](const std::string&) { return nullptr; });
    if (!result.configuration) Fuzz::Check(!result.error.empty());
    return 0;
}
