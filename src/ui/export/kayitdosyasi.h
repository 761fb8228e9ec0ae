#pragma once

#include "core/export/disaaktarici.h"
#include "core/export/disaaktarimtablosu.h"
#include "ui/widgets/dosyasecici.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class VeriIzgarasi;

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
    // When given: a name that is blank or holds a folder separator or a drive
    // colon is refused with this red notice instead.
    QString hataliAdMesaji;
};
// The name with the extension added once: "Sevk" and "Sevk.xls" both give "Sevk.xls".
QString UzantiIleAd(const QString& ad, const QString& uzanti);
// The one overwrite question of the exports, "Hayır" by default: false when
// the file exists and the operator keeps it. A workbook is always asked about
// (a new one takes the place of the whole file, other sheets too); another
// file unless the file dialog has asked about this very name (diyalogSordu).
bool UzerineYazilabilir(QWidget* ekran, const QString& dosya, bool diyalogSordu);

// The chosen file with its extension; nothing when cancelled or blank (blank
// names tell the operator) or when an existing file is to stay
// (UzerineYazilabilir; the file dialog has not seen a name whose extension was
// added here).
std::optional<QString> KayitDosyasiAl(QWidget* ekran, const DosyaSecici& secici,
                                      const KayitDosyasiIstegi& istek);

// The writer of a shown list: an Excel 97-2003 workbook or a web page with the
// given title.
std::unique_ptr<DisaAktarici> ListeYazici(bool xls, const QString& sayfaBasligi);
// The screen's caption while the file is written, after the file's extension.
QString BeklemeBasligi(const QString& dosya);

// Writes the file; false with the reason in hata.
using DosyaYazici = std::function<bool(const QString& dosya, QString* hata)>;

// Writes the file with the busy caption and cursor on the screen meanwhile,
// then opens it; a failure is logged and shown. Whether it was written.
bool DosyayiYaz(QWidget* ekran, const QString& dosya, const DosyaYazici& yaz,
                const DosyaAcici& acici);
bool TabloyuYaz(QWidget* ekran, DisaAktarici& yazici, const DisaAktarimTablosu& tablo,
                const QString& dosya, const DosyaAcici& acici);
// Asks for the file and writes the grid as it is shown (its visible columns,
// groups and footers): a workbook when the extension is ".xls", else a web page
// titled after the screen.
bool IzgarayiKaydet(QWidget* ekran, const DosyaSecici& secici, const KayitDosyasiIstegi& istek,
                    const VeriIzgarasi& izgara, const DosyaAcici& acici);

} // namespace kt
