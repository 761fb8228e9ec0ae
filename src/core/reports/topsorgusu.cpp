#include "topsorgusu.h"

#include "core/db/veritabani.h"
#include "core/export/veripaketihatasi.h"
#include "core/stock/stokaktarimdosyasi.h"
#include "core/util/tarihbicimi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Dates come back as ISO text from SQLite and as dates from SQL Server.
QString TarihMetni(const QVariant& deger) {
    const QDate tarih = deger.toDate();
    return tarih.isValid() ? tarih.toString(QLatin1String(kt::KisaTarihBicimi)) : deger.toString();
}

QString SaatMetni(const QVariant& deger) {
    const QString s = deger.toString();
    return s.size() > 8 ? s.left(8) : s;
}

} // namespace

TopSorgusu::TopSorgusu(const Veritabani& vt, QString aktarimDosyasi)
    : vt_(vt), aktarimDosyasi_(std::move(aktarimDosyasi)) {}

QList<TopYeri> TopSorgusu::sorgula(const QString& barkod) const {
    const QString b = barkod.trimmed();
    if (b.isEmpty())
        return {};
    QList<TopYeri> yerler = stokta(b);
    yerler += sevkte(b);
    if (yerler.isEmpty())
        yerler = aktarilan(b);
    return yerler;
}

QList<TopYeri> TopSorgusu::stokta(const QString& barkod) const {
    QSqlQuery q = vt_.calistir(
        QStringLiteral("select MakNo,TopNo,Metraj,Tarih,Saat,Musteri From Stok where Barkod=? "
                       "order by Id"),
        {barkod});
    QList<TopYeri> yerler;
    while (q.next()) {
        TopYeri y;
        y.tur = TopYeri::Tur::Stokta;
        y.barkod = barkod;
        y.makNo = q.value(0).toString();
        y.topNo = q.value(1).toString();
        y.metraj = QString::number(q.value(2).toDouble(), 'f', 2);
        y.tarih = TarihMetni(q.value(3));
        y.saat = SaatMetni(q.value(4));
        y.musteri = q.value(5).toString();
        yerler.append(y);
    }
    return yerler;
}

QList<TopYeri> TopSorgusu::sevkte(const QString& barkod) const {
    QSqlQuery q = vt_.calistir(
        QStringLiteral("select d.SevkNo,s.Firma,s.Tarih,d.Kupon,d.Metraj From DetaySevk d "
                       "left join Sevk s on s.SevkNo=d.SevkNo where d.Barkod=? order by d.Id desc"),
        {barkod});
    QList<TopYeri> yerler;
    while (q.next()) {
        TopYeri y;
        y.tur = TopYeri::Tur::Sevkte;
        y.barkod = barkod;
        y.sevkNo = q.value(0).toString();
        y.musteri = q.value(1).toString();
        y.tarih = TarihMetni(q.value(2));
        y.kupon = QString::number(q.value(3).toDouble(), 'f', 0);
        y.metraj = QString::number(q.value(4).toDouble(), 'f', 2);
        yerler.append(y);
    }
    return yerler;
}

QList<TopYeri> TopSorgusu::aktarilan(const QString& barkod) const {
    const QFileInfo hedef(aktarimDosyasi_);
    const QDir klasor = hedef.absoluteDir();
    // Kept files carry their date and time in the name: newest first by name.
    const QStringList adlar =
        klasor.entryList({hedef.completeBaseName() + QStringLiteral("_*.xml")}, QDir::Files,
                         QDir::Name | QDir::Reversed);
    const QByteArray aranan = barkod.toUtf8();
    QList<TopYeri> yerler;
    for (const QString& ad : adlar) {
        const QString yol = klasor.filePath(ad);
        QFile dosya(yol);
        // Most files do not hold the barcode at all: skip them unparsed.
        if (!dosya.open(QIODevice::ReadOnly) || !dosya.readAll().contains(aranan))
            continue;
        QList<AktarimSatiri> satirlar;
        try {
            satirlar = StokAktarimDosyasi::oku(yol);
        } catch (const VeriPaketiHatasi&) {
            continue; // a damaged kept file cannot answer; the others still can
        }
        for (const AktarimSatiri& s : satirlar) {
            if (s.barkod.trimmed() != barkod)
                continue;
            TopYeri y;
            y.tur = TopYeri::Tur::Aktarildi;
            y.barkod = barkod;
            y.makNo = s.makNo;
            y.topNo = s.topNo;
            y.metraj = s.metraj;
            y.musteri = s.musteri;
            y.dosya = ad;
            y.tarih = QFileInfo(yol).lastModified().toString(QLatin1String(kt::KisaTarihBicimi));
            yerler.append(y);
        }
    }
    return yerler;
}

QString TopSorgusu::Cevap(const QString& barkod, const QList<TopYeri>& yerler) {
    const QString b = barkod.trimmed();
    if (b.isEmpty())
        return QStringLiteral("Barkod giriniz.");
    if (yerler.isEmpty())
        return QStringLiteral("%1 barkodlu top bilinmiyor: stokta, sevklerde ve aktarım "
                              "dosyalarında yok.")
            .arg(b);
    if (yerler.size() > 1)
        return QStringLiteral("%1 barkodu %2 topta var.").arg(b).arg(yerler.size());
    const TopYeri& y = yerler.first();
    switch (y.tur) {
    case TopYeri::Tur::Stokta:
        return QStringLiteral("Top stokta: makina %1, top no %2, %3 m, %4 %5.")
            .arg(y.makNo, y.topNo, y.metraj, y.tarih, y.saat);
    case TopYeri::Tur::Sevkte:
        return QStringLiteral("Top %1 nolu sevkle gitti: %2, %3, %4 kupon.")
            .arg(y.sevkNo, y.musteri, y.tarih, y.kupon);
    case TopYeri::Tur::Aktarildi:
        return QStringLiteral("Top aktarım dosyasıyla gönderildi: %1 (%2).").arg(y.dosya, y.tarih);
    }
    return {};
}
