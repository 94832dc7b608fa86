#pragma once
// The results screen's block base lives with the framework's layouts.
#include "ui/framework/layout/KVTResultsModularContent.h"
