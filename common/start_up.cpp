/*
 * Registers the program's built-in resources first, then its bundled fonts.
 */
#include "common/start_up.h"

#include "common/fonts.h"
#include "common/resource_library.h"

namespace falbrin {

void StartCommonServices() {
    RegisterBuiltinResources();
    RegisterBundledFonts();
}

}  // namespace falbrin
