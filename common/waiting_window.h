// How a window learns that it waits for a request's answer, without the layer that runs the
// requests knowing the window's kind: the number of the window's requests that are out is kept
// in a dynamic property of the window (setting it sends the window a property-change event). A
// window that draws its own waiting state says so with a second property; any other window gets
// the waiting cursor from the request runner.
#pragma once

namespace falbrin {

/// The number of the window's requests that are out (int).
inline constexpr char kPendingRequestsProperty[] = "falbrinPendingRequests";
/// True on a window that shows its own waiting state from kPendingRequestsProperty.
inline constexpr char kShowsOwnWaitingProperty[] = "falbrinShowsOwnWaiting";

}  // namespace falbrin
