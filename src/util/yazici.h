#pragma once

#include <QString>

namespace kt {

// Not detailed: "name,driver,port" of the default printer. Detailed: its name,
// with colour followed by "  ==> Renklı" or "  ==> Siyah Bayaz".
QString VarsayilanYazici(bool ayrintili, bool renkli);
// Makes the named printer (a name or a "name,driver,port" entry) the user's default.
bool VarsayilanYaziciYap(const QString& yaziciGirdisi);

} // namespace kt
