#pragma once
#include "engine/core/Reach.h"
