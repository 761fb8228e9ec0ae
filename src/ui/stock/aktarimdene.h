#pragma once

#include <functional>

namespace kt {

// Runs a transfer action for a screen: a database failure or a refused file is
// logged and shown as a red notice with its reason. Returns whether it went through.
bool AktarimDene(const std::function<void()>& islem);

} // namespace kt
