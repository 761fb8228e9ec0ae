#pragma once

namespace kt {

// Returns once at least ms milliseconds have passed, processing events meanwhile.
// Bekle(0) processes pending events once.
void Bekle(int ms);

} // namespace kt
