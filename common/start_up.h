// Start-up of the common services: what must be in place before the first window opens.
#pragma once

namespace falbrin {

/// Registers the built-in resources and the delivered fonts. Call once, after the application
/// object exists.
void StartCommonServices();

}  // namespace falbrin
