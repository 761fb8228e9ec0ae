#pragma once

#include <QStringList>

struct Ayarlar;

// "Port Kontrol": which of Com1..Com10 cannot be opened (exclusively) on the
// devices the [Portlar] map names.
namespace PortKontrolu {
QStringList acilamayanlar(const Ayarlar& ayarlar);
} // namespace PortKontrolu
