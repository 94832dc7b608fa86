// An engine source that reaches up into the game: the fence must refuse it.
#include "game/base/Card.h"
