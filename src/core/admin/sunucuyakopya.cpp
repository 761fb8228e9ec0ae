#include "sunucuyakopya.h"

#include "core/db/veritabani.h"

#include <QSqlRecord>
#include <vector>

struct SunucuyaKopya::Tablo {
    QString ad;
    QString okuma;       // on the local file
    QStringList anahtar; // columns that identify a row on the server
};

namespace {

const std::vector<std::pair<QString, QString>>& okumalar() {
    static const std::vector<std::pair<QString, QString>> l{
        {QStringLiteral("Stok"), QStringLiteral("SELECT * FROM Stok ORDER BY Id")},
        {QStringLiteral("Desen"), QStringLiteral("SELECT * FROM Desen ORDER BY Id")},
        {QStringLiteral("DetaySevk"), QStringLiteral("SELECT * FROM DetaySevk")},
        {QStringLiteral("MCari"), QStringLiteral("SELECT * FROM MCari ORDER BY Id")},
        {QStringLiteral("Sevk"), QStringLiteral("SELECT * FROM Sevk ORDER BY Id")},
        {QStringLiteral("Musteri"), QStringLiteral("SELECT * FROM Musteri ORDER BY Id")},
    };
    return l;
}

QString liste(const QStringList& sutunlar) {
    return sutunlar.join(u',');
}

// Texts go trimmed; a column the local file lacks goes as empty text.
QVariant deger(const QSqlRecord& kayit, const QString& sutun) {
    const int i = kayit.indexOf(sutun);
    if (i < 0)
        return QStringLiteral(""); // empty, not NULL: a null QString binds as NULL
    const QVariant v = kayit.value(i);
    if (v.isNull())
        return v;
    if (v.typeId() == QMetaType::QString) {
        QString metin = v.toString().trimmed();
        if (sutun == QLatin1String("Data1"))
            metin.truncate(30);
        return metin;
    }
    return v;
}

} // namespace

SunucuyaKopya::SunucuyaKopya(const Veritabani& yerel, const Veritabani& sunucu)
    : yerel_(yerel), sunucu_(sunucu) {}

QString SunucuyaKopya::Sonuc::ozet() const {
    QStringList satirlar;
    for (const TabloSonucu& t : tablolar)
        satirlar << QStringLiteral("%1 : %2 kayıt kopyalandı, %3 kayıt zaten vardı")
                        .arg(t.tablo)
                        .arg(t.eklenen)
                        .arg(t.mevcut);
    return satirlar.join(u'\r');
}

QStringList SunucuyaKopya::tablolar() {
    QStringList l;
    for (const auto& [ad, okuma] : okumalar())
        l << ad;
    return l;
}

SunucuyaKopya::Sonuc SunucuyaKopya::calistir() {
    // The ledger has no natural key: shipment, customer and the moment of the
    // entry stand for one, and the moment travels with the row.
    const std::vector<Tablo> tablolar{
        {QStringLiteral("Stok"), okumalar()[0].second, {QStringLiteral("Barkod")}},
        {QStringLiteral("Desen"),
         okumalar()[1].second,
         {QStringLiteral("MusteriAd"), QStringLiteral("Kod")}},
        // One barcode stands in several shipments (bound mode reuses roll
        // numbers, a returned roll is shipped again): a line is its shipment's.
        {QStringLiteral("DetaySevk"),
         okumalar()[2].second,
         {QStringLiteral("SevkNo"), QStringLiteral("Barkod")}},
        {QStringLiteral("MCari"),
         okumalar()[3].second,
         {QStringLiteral("SevkNo"), QStringLiteral("FirmaAd"), QStringLiteral("Tarih_saat")}},
        {QStringLiteral("Sevk"), okumalar()[4].second, {QStringLiteral("SevkNo")}},
        {QStringLiteral("Musteri"), okumalar()[5].second, {QStringLiteral("Ad")}},
    };
    Sonuc s;
    for (std::size_t i = 0; i < tablolar.size(); ++i) {
        if (!tabloyuKopyala(tablolar[i], int(i) + 1, s))
            break;
    }
    return s;
}

// Every column both tables have goes with its value; the server numbers its
// rows itself. A server column the local file lacks (Vn) gets empty text.
QStringList SunucuyaKopya::sutunlar(const QString& tablo) const {
    const QSqlRecord yerel = yerel_.baglanti().record(tablo);
    // PostgreSQL folds unquoted names to lower case; its driver looks a
    // table up by the name as given.
    const QSqlRecord sunucu = sunucu_.baglanti().record(
        sunucu_.lehce() == Veritabani::Lehce::PostgreSql ? tablo.toLower() : tablo);
    QStringList l;
    for (int i = 0; i < yerel.count(); ++i) {
        const QString ad = yerel.fieldName(i);
        if (ad.compare(QLatin1String("Id"), Qt::CaseInsensitive) != 0 && sunucu.contains(ad))
            l << ad;
    }
    if (tablo == QLatin1String("Musteri") && sunucu.contains(QStringLiteral("Vn")) &&
        !yerel.contains(QStringLiteral("Vn")))
        l << QStringLiteral("Vn");
    return l;
}

bool SunucuyaKopya::tabloyuKopyala(const Tablo& t, int sira, Sonuc& s) {
    Ilerleme il{t.ad, sira, int(okumalar().size()), 0, 0};
    s.tablolar.push_back({t.ad, 0, 0});
    TabloSonucu& sayac = s.tablolar.back();
    qint64 sonId = 0;
    try {
        const QStringList sutunlar = this->sutunlar(t.ad);
        const QString ekle = QStringLiteral("INSERT INTO ") + t.ad + QStringLiteral(" (") +
                             liste(sutunlar) + QStringLiteral(") VALUES (") +
                             QStringList(sutunlar.size(), QStringLiteral("?")).join(u',') +
                             QStringLiteral(")");
        QSqlQuery say = yerel_.calistir(QStringLiteral("SELECT COUNT(*) FROM ") + t.ad);
        il.satirSayisi = say.next() ? say.value(0).toLongLong() : 0;
        QSqlQuery okuma = yerel_.calistir(t.okuma);
        while (okuma.next()) {
            const QSqlRecord kayit = okuma.record();
            sonId = kayit.value(QStringLiteral("Id")).toLongLong();
            // "= NULL" matches nothing: an empty key is looked for as such.
            QVariantList anahtar;
            QStringList kosullar;
            for (const QString& a : t.anahtar) {
                const QVariant v = deger(kayit, a);
                kosullar << (v.isNull() ? a + QStringLiteral(" IS NULL")
                                        : a + QStringLiteral("=?"));
                if (!v.isNull())
                    anahtar << v;
            }
            const QString varMi = QStringLiteral("SELECT 1 FROM ") + t.ad +
                                  QStringLiteral(" WHERE ") +
                                  kosullar.join(QStringLiteral(" AND "));
            if (!sunucu_.calistir(varMi, anahtar).next()) {
                QVariantList degerler;
                for (const QString& c : sutunlar)
                    degerler << deger(kayit, c);
                sunucu_.calistir(ekle, degerler);
                ++s.eklenen;
                ++sayac.eklenen;
            } else {
                ++sayac.mevcut;
            }
            ++il.satir;
            if (ilerleme_)
                ilerleme_(il);
        }
    } catch (const VeritabaniHatasi& h) {
        s.tamam = false;
        s.hata = QStringLiteral("%1 tablosu, Id %2 : %3")
                     .arg(t.ad)
                     .arg(sonId)
                     .arg(QString::fromStdString(h.what()));
        return false;
    }
    return true;
}
