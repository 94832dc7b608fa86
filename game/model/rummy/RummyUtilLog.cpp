/*
 * Answers false on each call; LogError reads the header's constant instead.
 */
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model::RummyUtil {

bool GetDisableUtilLogs() {
    static const bool disableUtilLogs = false;
    return disableUtilLogs;
}

}  // namespace Rummy::Model::RummyUtil
