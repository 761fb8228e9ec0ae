#pragma once

namespace kt {

// The program's fixed date and time formats (whatever the system's regional settings).
inline constexpr char KisaTarihBicimi[] = "dd.MM.yyyy";
inline constexpr char UzunSaatBicimi[] = "hh:mm:ss";
inline constexpr char TarihSaatBicimi[] = "dd.MM.yyyy hh:mm:ss";

} // namespace kt
