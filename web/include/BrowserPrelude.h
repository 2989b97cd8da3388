// Read before every source file of the browser build.
#pragma once
// Emscripten's C library names its memory page size PAGE_SIZE, a macro that
// would replace the game's own constants of that name.
#include <limits.h>
#undef PAGE_SIZE
