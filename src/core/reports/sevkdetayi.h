#pragma once

#include "core/config/ayarlar.h"
#include "core/export/disaaktarimtablosu.h"
#include "sevkraporsatiri.h"
#include "smtpgonderici.h"

#include <QList>
#include <QString>
#include <optional>

// The rules of the shipment detail report that need no screen.
namespace SevkDetayi {

// The totals the report shows, worked out from the rolls themselves.
struct Toplamlar {
    QString metraj; // two decimals and a point
    QString kupon;  // whole number
    QString topSayisi;
};

// The first customer in table order whose name begins with the shipment's
// customer name (the plant's names carry suffixes such as a town); none for a
// blank name.
std::optional<SevkMusterisi> MusteriEslestir(const QList<SevkMusterisi>& musteriler,
                                             const QString& firma);
Toplamlar ToplamlariHesapla(const QList<SevkDetaySatiri>& satirlar);
// Whether the chosen printer is a label printer, which cannot take a packing
// list: its name holds [Yazıcı] EtiketYazicisi.
bool EtiketYazicisiMi(const QString& yazici, const QString& etiketYazicisi);
// Why "XLS Olarak Mail At" refuses the address; empty when it is usable.
QString MailAdresiSorunu(const QString& adres);

// The export list: by position in the shipment, "No", "Metraj", "Kupon", "Kg"
// (left out when kgGizli), "Barkod", "Desen", "Varyant", with its footer.
kt::DisaAktarimTablosu DisaAktarimListesi(const QList<SevkDetaySatiri>& satirlar, bool kgGizli);
// The roll grid as the screen shows it, for the plain workbook form.
kt::DisaAktarimTablosu TopIzgarasi(const QList<SevkDetaySatiri>& satirlar);

// A customer's name as part of a file name: no folder separators.
QString DosyaAdiParcasi(const QString& metin);

// The workbook kept for mail: the export list into a new "uis" file in the
// temporary folder, copied to <program folder>/Sevk/<customer>_<number>.xls.
// Returns the temporary file; nothing (and why) when a file cannot be written.
std::optional<QString> MailDosyasiHazirla(const QList<SevkDetaySatiri>& satirlar, bool kgGizli,
                                          const QString& programKlasoru, const QString& firma,
                                          const QString& sevkNo, QString& hata);
// The message of the [Mail] settings to the customer with the workbook
// attached; without a subject setting the subject names the shipment.
SmtpGonderici::Mesaj SevkMaili(const Ayarlar& ayarlar, const QString& firma, const QString& sevkNo,
                               const QString& alici, const QString& ekDosya);

} // namespace SevkDetayi
