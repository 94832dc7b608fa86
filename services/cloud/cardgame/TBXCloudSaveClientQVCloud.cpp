#include "services/cloud/cardgame/TBXCloudSaveClientQVCloud.h"
