// Failures are contained once, where Qt calls the program: each window wraps every connection,
// click handler and timer it makes with Contained, and runs the bodies of its event overrides
// (close events, event filters) through RunContained. Whatever such an entry throws stops there,
// unreported, and never reaches Qt's event loop. Code called from an entry does not contain
// again; steps report failure by what they return, so one that fails does not stop the rest.
#pragma once

#include <type_traits>
#include <utility>

namespace tolvenar {

// Runs an entry's body, swallowing whatever it throws.
template <class Body>
void RunContained(Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        // On purpose: entries report nothing but their own messages.
    }
}

// Runs an entry's body that answers Qt (an event filter's "consumed"): its answer, or
// `otherwise` when it throws.
template <class Body, class Answer>
Answer RunContained(Body&& body, Answer otherwise) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return otherwise;
    }
}

// `handler` wrapped for a signal connection, a click or a timer, so that it runs contained. A
// handler that takes no arguments drops the signal's (a checked flag it has no use for); any
// other is given them. The declared result lets Qt count the arguments without instantiating
// the body.
template <class Handler>
auto Contained(Handler handler) {
    if constexpr (std::is_invocable_v<const Handler&>) {
        return
            [handler = std::move(handler)](auto&&...) noexcept -> void { RunContained(handler); };
    } else {
        return [handler = std::move(handler)](auto&&... arguments) noexcept -> void {
            RunContained([&] { handler(std::forward<decltype(arguments)>(arguments)...); });
        };
    }
}

}  // namespace tolvenar
