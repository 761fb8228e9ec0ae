#pragma once

#include "export/disaaktarici.h"
#include "export/disaaktarimtablosu.h"
#include "widgets/dosyasecici.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kt {

// Opens a written file with its application.
using DosyaAcici = std::function<void(const QString&)>;

void DosyayiAc(const QString& yol);

// What a report's file export asks for.
struct KayitDosyasiIstegi {
    QString klasor; // created when missing
    QString filtre;
    QString onerilen;
    QString uzanti;   // ".xls": added unless the name already ends with it
    QString bosMesaj; // shown when the name is blank
};
// The name with the extension added once: "Sevk" and "Sevk.xls" both give "Sevk.xls".
QString UzantiIleAd(const QString& ad, const QString& uzanti);
// False when a workbook of that name exists and the operator does not want it
// replaced: a new workbook takes the place of the whole file, other sheets too.
bool CalismaKitabiYazilabilir(QWidget* ekran, const QString& dosya);

// The chosen file with its extension; nothing when cancelled or blank (blank
// names tell the operator) or when an existing workbook is to stay.
std::optional<QString> KayitDosyasiAl(QWidget* ekran, const DosyaSecici& secici,
                                      const KayitDosyasiIstegi& istek);

// The writer of a shown list: an Excel 97-2003 workbook or a web page with the
// given title.
std::unique_ptr<DisaAktarici> ListeYazici(bool xls, const QString& sayfaBasligi);
// The screen's caption while a list is written.
QString ListeBeklemeBasligi(bool xls);

// Writes the table with the busy caption and cursor on the screen meanwhile,
// then opens the file; a failure is logged and shown. Whether it was written.
bool TabloyuYaz(QWidget* ekran, DisaAktarici& yazici, const DisaAktarimTablosu& tablo,
                const QString& dosya, const QString& beklemeBasligi, const DosyaAcici& acici);

} // namespace kt
