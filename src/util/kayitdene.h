#pragma once

#include <functional>

namespace kt {

// Runs a database action for a screen. A failure is written to the error log
// and shown as a red notice; the screen keeps what the operator typed.
// Returns whether the action went through.
bool KayitDene(const std::function<void()>& islem);

} // namespace kt
