#pragma once

#include "disaaktarici.h"

#include <QString>

namespace kt {

// Writes a table as a UTF-8 web page: captions in the table head, the rows,
// the footer in the table foot. Every text is escaped, numbers use "." as the
// decimal mark whatever the system's regional settings.
class HtmlYazici : public DisaAktarici {
public:
    explicit HtmlYazici(QString baslik);

    bool yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) override;
    QString sayfa(const DisaAktarimTablosu& tablo) const;

private:
    // tablo and satir, when given, name the body row whose shown numbers are written.
    static void satirYaz(QString& html, const QVariantList& hucreler, QStringView etiket,
                         const DisaAktarimTablosu* tablo = nullptr, qsizetype satir = -1);
    static void kacisliEkle(QString& html, QStringView metin);

    QString baslik_;
};

} // namespace kt
