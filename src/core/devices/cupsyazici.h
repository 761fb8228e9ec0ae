#pragma once

#include <QByteArray>
#include <QString>

// The few libcups services the label printer needs, free of QtPrintSupport so
// that the core can use them headless.
namespace CupsYazici {

// Name of the user's default printer; empty when there is none.
QString varsayilanAd();
// Whether the named printer prints in colour.
bool renkliMi(const QString& ad);
// Makes the named printer the user's default; false when there is no such printer.
bool varsayilanYap(const QString& ad);
// Hands the bytes unchanged to the printer as one raw job. On failure hata
// says why and false is returned.
bool hamIsGonder(const QString& yazici, const QByteArray& veri, const QString& baslik,
                 QString& hata);

} // namespace CupsYazici
