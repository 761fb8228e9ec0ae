#include "sunucuyakopya.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"

#include <QSqlRecord>
#include <optional>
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
        {QStringLiteral("Uretim"), QStringLiteral("SELECT * FROM Uretim ORDER BY Id")},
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

std::optional<qint64> SunucuyaKopya::Ilerleme::kalanSn(qint64 gecenMs) const {
    if (yapilan <= 0 || gecenMs < 0)
        return std::nullopt;
    const qint64 kalan = std::max<qint64>(toplam - yapilan, 0);
    return (gecenMs * kalan / yapilan + 999) / 1000;
}

QString SunucuyaKopya::Sonuc::ozet() const {
    QStringList satirlar;
    for (const TabloSonucu& t : tablolar) {
        switch (t.durum) {
        case TabloSonucu::Durum::Tamami:
            satirlar << QStringLiteral("%1 : %2 kayıt kopyalandı, %3 kayıt zaten vardı")
                            .arg(t.tablo)
                            .arg(t.eklenen)
                            .arg(t.mevcut);
            break;
        case TabloSonucu::Durum::Kismen:
            satirlar << QStringLiteral("%1 : YARIM KALDI, %2 / %3 satır (%4 kayıt kopyalandı, %5 "
                                       "kayıt zaten vardı)")
                            .arg(t.tablo)
                            .arg(t.eklenen + t.mevcut)
                            .arg(t.satirSayisi)
                            .arg(t.eklenen)
                            .arg(t.mevcut);
            break;
        case TabloSonucu::Durum::Hic:
            satirlar << t.tablo + QStringLiteral(" : KOPYALANMADI");
            break;
        }
    }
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
        // A barcode given again after a delete is another roll: its moment tells.
        {QStringLiteral("Uretim"),
         okumalar()[6].second,
         {QStringLiteral("Barkod"), QStringLiteral("Tarih"), QStringLiteral("Saat")}},
    };
    Sonuc s;
    Ilerleme il;
    il.tabloSayisi = int(tablolar.size());
    // Every table is named in the result, reached or not.
    for (const Tablo& t : tablolar)
        s.tablolar.push_back({t.ad, TabloSonucu::Durum::Hic, 0, 0, 0});
    for (TabloSonucu& t : s.tablolar) {
        try {
            t.satirSayisi = satirSayisi(t.tablo);
        } catch (const VeritabaniHatasi& h) {
            s.tamam = false;
            s.hata = t.tablo + QStringLiteral(" tablosu : ") + QString::fromStdString(h.what());
            return s;
        }
        il.toplam += t.satirSayisi;
    }
    for (std::size_t i = 0; i < tablolar.size(); ++i) {
        if (!tabloyuKopyala(tablolar[i], int(i) + 1, il, s))
            break;
    }
    return s;
}

qint64 SunucuyaKopya::satirSayisi(const QString& tablo) const {
    QSqlQuery say = yerel_.calistir(QStringLiteral("SELECT COUNT(*) FROM ") + tablo);
    return say.next() ? say.value(0).toLongLong() : 0;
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

bool SunucuyaKopya::tabloyuKopyala(const Tablo& t, int sira, Ilerleme& il, Sonuc& s) {
    TabloSonucu& sayac = s.tablolar[std::size_t(sira) - 1];
    il.tablo = t.ad;
    il.tabloSira = sira;
    il.satir = 0;
    il.satirSayisi = sayac.satirSayisi;
    qint64 sonId = 0;
    try {
        const QStringList sutunlar = this->sutunlar(t.ad);
        const QString ekle = QStringLiteral("INSERT INTO ") + t.ad + QStringLiteral(" (") +
                             liste(sutunlar) + QStringLiteral(") VALUES (") +
                             QStringList(sutunlar.size(), QStringLiteral("?")).join(u',') +
                             QStringLiteral(")");
        QSqlQuery okuma = yerel_.calistir(t.okuma);
        // The batch's counts join the table's only once it is stored.
        std::optional<Islem> toplu;
        qint64 eklenen = 0;
        qint64 mevcut = 0;
        const auto kaydet = [&] {
            toplu->commit();
            toplu.reset();
            sayac.eklenen += eklenen;
            sayac.mevcut += mevcut;
            s.eklenen += eklenen;
            eklenen = mevcut = 0;
            if (sayac.eklenen + sayac.mevcut > 0)
                sayac.durum = TabloSonucu::Durum::Kismen;
        };
        while (okuma.next()) {
            if (durdurulsun()) {
                s.tamam = false;
                s.durduruldu = true;
                return false;
            }
            if (!toplu)
                toplu.emplace(sunucu_);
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
                ++eklenen;
            } else {
                ++mevcut;
            }
            if (eklenen + mevcut >= topluSatir_)
                kaydet();
            ++il.satir;
            ++il.yapilan;
            if (ilerleme_)
                ilerleme_(il);
        }
        if (toplu)
            kaydet();
        sayac.durum = TabloSonucu::Durum::Tamami;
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
