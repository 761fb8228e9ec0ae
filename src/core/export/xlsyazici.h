#pragma once

#include "disaaktarici.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kt {

class BiffYazici;
class PaylasilanMetinler;

// Writes a table as an Excel 97-2003 workbook (BIFF8 in a compound file):
// a bold caption row, text and number cells, the footer after the rows. Rows
// past a sheet's 65,536 go on to further sheets, each starting with the captions.
class XlsYazici : public DisaAktarici {
public:
    static constexpr qsizetype SayfaSatirSiniri = 65536;
    static constexpr qsizetype SutunSiniri = 256;
    static constexpr qsizetype HucreMetniSiniri = 32767; // longer cell texts are cut

    // The first sheet's name; empty gives "Sayfa1". Later sheets are "Sayfa2", ...
    // or, under a given name, that name with " (2)", " (3)", ...
    explicit XlsYazici(QString ilkSayfaAdi = {});

    bool yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) override;
    // The workbook stream itself, as it goes into the compound file.
    QByteArray calismaKitabi(const DisaAktarimTablosu& tablo) const;

private:
    struct SayfaAraligi {
        qsizetype ilk; // first body row: data rows, then the footer
        qsizetype son; // one past the last
    };

    QString sayfaAdi(qsizetype sira) const;
    static QList<SayfaAraligi> sayfalaraBol(const DisaAktarimTablosu& tablo);
    static QList<quint16> sutunGenislikleri(const DisaAktarimTablosu& tablo, qsizetype sutunlar);
    static void sayfaYaz(BiffYazici& biff, PaylasilanMetinler& metinler,
                         const DisaAktarimTablosu& tablo, SayfaAraligi aralik,
                         const QList<quint16>& genislikler, bool etkin);
    static quint16 sayiBicimi(const QString& gorunen, quint16 bicim);
    static std::optional<double> tarihSeriNo(const QString& metin);
    static void satirYaz(BiffYazici& biff, PaylasilanMetinler& metinler, quint16 satir,
                         const QVariantList& hucreler, quint16 bicim,
                         const QStringList& gorunen = {});
    QList<qsizetype> genelKayitlariYaz(BiffYazici& biff, const PaylasilanMetinler& metinler,
                                       qsizetype sayfaSayisi) const;

    QString ilkSayfaAdi_;
};

} // namespace kt
