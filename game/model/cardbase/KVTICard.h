#pragma once
// The card interface now lives with the card-game base's data library; this
// header keeps the model's include path working.
#include "game/base/data/KVTICard.h"
