#include "xlsxyazici.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace kt {

namespace {

// A number keeps the look the grid gives it, as the .xls writer keeps it: a
// whole number ("12"), two decimals ("40.00", "12,50") or three ("1.250");
// other texts stay General (empty).
QByteArray xlsxSayiBicimi(const QString& gorunen) {
    static const QRegularExpression sekil(QStringLiteral(R"(^-?\d+(?:[.,](\d{2,3}))?$)"));
    const QRegularExpressionMatch m = sekil.match(gorunen);
    if (!m.hasMatch())
        return {};
    return m.capturedLength(1) == 0 ? QByteArray("0") : "0." + QByteArray(m.capturedLength(1), '0');
}

} // namespace

bool XlsxYazici::yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) {
    if (tablo.sutunSayisi() > SutunSiniri)
        return basarisiz(QStringLiteral("Excel dosyası en çok %1 sütun alır; tabloda %2 var.")
                             .arg(SutunSiniri)
                             .arg(tablo.sutunSayisi()));
    // The library writes a file of its own: it goes to a scratch folder first,
    // so the named file is written whole or not at all.
    QTemporaryDir gecici;
    if (!gecici.isValid())
        return basarisiz(QStringLiteral("Geçici klasör açılamadı: %1").arg(gecici.errorString()));
    const QByteArray yol = QFile::encodeName(gecici.filePath(QStringLiteral("liste.xlsx")));
    lxw_workbook* kitap = workbook_new(yol.constData());
    if (!kitap)
        return basarisiz(QStringLiteral("Excel dosyası oluşturulamadı."));
    lxw_format* kalin = workbook_add_format(kitap);
    format_set_bold(kalin);
    QHash<QByteArray, lxw_format*> bicimler;
    // A number without the grid's text keeps Excel's general format.
    const auto bicim = [&](const QString& gorunen) -> lxw_format* {
        const QByteArray b = xlsxSayiBicimi(gorunen);
        if (b.isEmpty())
            return nullptr;
        lxw_format*& f = bicimler[b];
        if (!f) {
            f = workbook_add_format(kitap);
            format_set_num_format(f, b.constData());
        }
        return f;
    };

    QList<QVariantList> govde = tablo.satirlar;
    if (!tablo.altBilgi.isEmpty())
        govde << tablo.altBilgi;
    const qsizetype sayfaBasina = SayfaSatirSiniri - 1;
    lxw_worksheet* sayfa = nullptr;
    for (qsizetype i = 0; i < std::max<qsizetype>(1, govde.size()); ++i) {
        if (i % sayfaBasina == 0) {
            const QByteArray ad = QStringLiteral("Sayfa%1").arg(i / sayfaBasina + 1).toUtf8();
            sayfa = workbook_add_worksheet(kitap, ad.constData());
            for (qsizetype s = 0; s < tablo.basliklar.size(); ++s)
                worksheet_write_string(sayfa, 0, lxw_col_t(s), tablo.basliklar[s].toUtf8(), kalin);
        }
        if (i >= govde.size())
            break;
        const lxw_row_t satir = lxw_row_t(i % sayfaBasina + 1);
        const QVariantList& hucreler = govde[i];
        const bool altBilgi = i >= tablo.satirlar.size();
        for (qsizetype s = 0; s < hucreler.size(); ++s) {
            const QVariant& h = hucreler[s];
            switch (DisaAktarimTablosu::turu(h)) {
            case DisaAktarimTablosu::HucreTuru::Sayi:
                worksheet_write_number(sayfa, satir, lxw_col_t(s), h.toDouble(),
                                       bicim(altBilgi ? QString() : tablo.gorunen(i, s)));
                break;
            case DisaAktarimTablosu::HucreTuru::Metin:
                worksheet_write_string(sayfa, satir, lxw_col_t(s), h.toString().toUtf8(),
                                       altBilgi ? kalin : nullptr);
                break;
            case DisaAktarimTablosu::HucreTuru::Bos:
                break;
            }
        }
    }
    const lxw_error sonuc = workbook_close(kitap);
    if (sonuc != LXW_NO_ERROR)
        return basarisiz(QStringLiteral("Excel dosyası yazılamadı: %1")
                             .arg(QString::fromUtf8(lxw_strerror(sonuc))));
    QFile yazilan(QFile::decodeName(yol));
    if (!yazilan.open(QIODevice::ReadOnly))
        return basarisiz(QStringLiteral("Excel dosyası okunamadı: %1").arg(yazilan.errorString()));
    const QByteArray icerik = yazilan.readAll();
    return kaydet(dosyaAdi, [&icerik](QIODevice& dosya) { dosya.write(icerik); });
}

} // namespace kt
