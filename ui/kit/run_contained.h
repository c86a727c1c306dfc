// Event handlers run each step with failures contained: a step that throws is skipped without
// a message and the handler goes on with its next step.
#pragma once

#include <exception>
#include <utility>

namespace tolvenar {

template <class Step>
void RunContained(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        // Skipped on purpose: handlers report nothing but their own messages.
    }
}

}  // namespace tolvenar
