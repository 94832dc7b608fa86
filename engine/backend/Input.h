#pragma once
// The input state lives in the engine core, where components read it.
#include "engine/core/Input.h"
