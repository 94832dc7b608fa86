#pragma once
// The card rank, suit and deal-order entry now live with the card-game base's
// data library; this header keeps the model's include path working.
#include "game/base/data/KVTCardRankSuit.h"
