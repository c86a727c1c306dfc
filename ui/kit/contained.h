// Event handlers run with failures contained: a step that fails is skipped without a message
// and the handler goes on with its next step.
#pragma once

#include <utility>

namespace tolvenar {

// Runs one step of a handler; anything it throws is swallowed.
template <class Step>
void Contained(Step&& step) noexcept {
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}

}  // namespace tolvenar
