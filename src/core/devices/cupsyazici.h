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
// What every screen's printer button does with the printer chosen in its list:
// it becomes the user's default (nothing to do when it already is); a printer
// that cannot be made the default is logged and told. False on no name or a failure.
bool varsayilanSec(const QString& ad);
// Hands the bytes unchanged to the printer as one raw job. On failure hata
// says why and false is returned.
bool hamIsGonder(const QString& yazici, const QByteArray& veri, const QString& baslik,
                 QString& hata);

} // namespace CupsYazici
