#pragma once

#include "data/tables/feature_rows.h"  // IWYU pragma: export
#include "data/tables/island_rows.h"   // IWYU pragma: export
#include "data/tables/level_rows.h"    // IWYU pragma: export
