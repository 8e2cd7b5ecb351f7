#pragma once

#include "tests/support/room.h"

// A hall with one entity of every class name and every item. The monsters stand round the start spot in the middle.
// Whatever has a use is named "exhibit", and a trigger_always sets all of those off at 1 s and again at 3.5 s.
Room Museum();
