// The error report: every event handler runs under it. A fault raised in a
// handler is shown in the modal error box and the handler is abandoned; no
// exception ever reaches Qt's event loop.
#pragma once

#include <functional>
#include <utility>

namespace ui {

// Runs a handler; reports what it throws. Returns false when it faulted.
bool guarded(const std::function<void()>& handler) noexcept;

// Wraps a handler so that it runs under the error report.
template <typename F>
auto reported(F&& handler) {
    return [h = std::forward<F>(handler)](auto&&...) { guarded(h); };
}

}  // namespace ui
