#pragma once
// A rematch manager for tests: holds a free ticket or not.
#include "competition/services/TBXLeaguesRematchManager.h"

namespace LeaguesTest {

class FakeLeaguesRematchManager : public TBX::Leagues::TBXLeaguesRematchManager {
public:
    bool hasFreeRematchTicket() const override { return freeTicket; }
    bool freeTicket = false;
};

}  // namespace LeaguesTest
