#pragma once

namespace kt {

// Qt's own texts in Turkish: the buttons of its message boxes ("Evet",
// "Hayır", "Tamam", "İptal"), its file and print dialogs. Installs the
// translation on the running application; false when it is not installed
// (package qt6-translations-l10n), the texts then stay English.
bool QtCevirisiniYukle();

} // namespace kt
