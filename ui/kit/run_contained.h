// Failures are contained once per event handler, at the boundary where Qt calls the program:
// whatever a handler throws stops there, unreported, and never reaches Qt's event loop. Inside
// a handler, steps report failure by what they return, so one that fails does not stop the rest.
#pragma once

#include <utility>

namespace tolvenar {

// Runs a handler's body, swallowing whatever it throws.
template <class Body>
void RunContained(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        // On purpose: handlers report nothing but their own messages.
    }
}

// `handler` wrapped for a signal connection, so that it runs contained.
template <class Handler>
auto Contained(Handler handler) {
    return [handler = std::move(handler)](auto&&... arguments) noexcept {
        RunContained([&] { handler(std::forward<decltype(arguments)>(arguments)...); });
    };
}

}  // namespace tolvenar
