#include "istasyondeposu.h"

#include "core/db/islem.h"
#include "core/db/sayimetni.h"
#include "core/db/veritabani.h"
#include "topnumaralayici.h"
#include "uretimgunlugu.h"

#include <QDateTime>

QString IstasyonDeposu::listeKategorisi(int alan) {
    return QStringLiteral("Data%1").arg(alan + 1);
}

QString IstasyonDeposu::siradakiTopNo(const BarkodAyari& ayar,
                                      const std::array<QString, 6>& alanlar, bool kilitli) const {
    return TopNumaralayici(vt_).siradaki(ayar, alanlar, kilitli);
}

qint64 IstasyonDeposu::ekle(const StokKaydi& k) const {
    // The server modes trim customer and barcode too; SQLite keeps them as shown.
    const bool sqlite = vt_.sqliteMi();
    QVariantList d;
    d << k.metre << k.topNo << (sqlite ? k.musteri : k.musteri.trimmed())
      << (sqlite ? k.barkod : k.barkod.trimmed()) << k.desenKod.trimmed();
    for (const QString& a : k.alanlar)
        d << a.trimmed();
    d << QString::number(k.makinaNo) << SayiMetni(vt_, k.kg.trimmed());
    // Both modes store the time the label printed, so a reprint shows what the
    // first label showed.
    const QDateTime zaman =
        k.tarih.isValid() ? QDateTime(k.tarih, k.saat) : QDateTime::currentDateTime();
    const QString saat = zaman.time().toString(QStringLiteral("HH:mm:ss"));
    const QString tarih = zaman.date().toString(Qt::ISODate);
    if (sqlite) {
        d << QStringLiteral("0") << saat << tarih;
    } else {
        d << saat << tarih << k.kim;
    }
    QSqlQuery q = vt_.calistir(
        Deyim{
            .sqlite = QStringLiteral("Insert into Stok(Metraj,TopNo,Musteri,Barkod,Islem,Data1,"
                                     "Data2,Data3,Data4,Data5,Data6,MakNo,Kg,A1,Saat,Tarih) "
                                     "Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            .sqlServer = QStringLiteral(" INSERT INTO Stok(Metraj,TopNo, Musteri,Barkod,Islem,"
                                        "Data1,Data2,Data3,Data4,Data5,Data6,MakNo,Kg,Saat,Tarih, "
                                        "Kim) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            .postgreSql = QStringLiteral("INSERT INTO Stok(Metraj,TopNo,Musteri,Barkod,Islem,"
                                         "Data1,Data2,Data3,Data4,Data5,Data6,MakNo,Kg,Saat,Tarih,"
                                         "Kim) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        },
        d);
    const QVariant id = q.lastInsertId();
    if (id.isValid())
        return id.toLongLong();
    // The ODBC and PostgreSQL drivers give no id; the session's last identity
    // (sequence value) is this row's.
    QSqlQuery s =
        vt_.calistir(Deyim{.sqlite = QStringLiteral("SELECT last_insert_rowid()"),
                           .sqlServer = QStringLiteral("SELECT CAST(@@IDENTITY AS BIGINT)"),
                           .postgreSql = QStringLiteral("SELECT lastval()")});
    return s.next() ? s.value(0).toLongLong() : 0;
}

std::optional<BarkodSahibi> IstasyonDeposu::barkodSahibi(const QString& barkod) const {
    {
        // On SQL Server the range stays locked to the end of the recording
        // transaction, so a second station cannot store the same barcode
        // meanwhile; PostgreSQL locks the rows found, and the recording's
        // write-lock transaction keeps a second station out.
        QSqlQuery q = vt_.calistir(
            Deyim{
                .sqlite =
                    QStringLiteral("select Data1,TopNo,Tarih From Stok where Barkod=? ORDER BY Id"),
                .sqlServer = QStringLiteral("select Data1,TopNo,Tarih From Stok WITH (UPDLOCK, "
                                            "HOLDLOCK) where Barkod=? ORDER BY Id"),
                .postgreSql = QStringLiteral(
                    "select Data1,TopNo,Tarih From Stok where Barkod=? ORDER BY Id FOR UPDATE"),
            },
            {barkod});
        if (q.next())
            return BarkodSahibi{false, q.value(0).toString(), q.value(1).toString(), QString(),
                                q.value(2).toString()};
    }
    QSqlQuery q = vt_.calistir(
        QStringLiteral("select Data1,SevkNo,Tarih From DetaySevk where Barkod=? ORDER BY Id"),
        {barkod});
    if (q.next())
        return BarkodSahibi{true, q.value(0).toString(), QString(), q.value(1).toString(),
                            q.value(2).toString()};
    return std::nullopt;
}

QList<GunlukTop> IstasyonDeposu::gunlukToplar(int makinaNo, const QDate& gun) const {
    const QString metin =
        QStringLiteral("select Id,TopNo,Musteri,Data1,Data2,Data3,Metraj,Kg,Saat,Barkod From Stok "
                       "where Tarih=? AND MakNo=? ORDER BY Topno desc");
    QSqlQuery q = vt_.calistir(metin, {gun.toString(Qt::ISODate), QString::number(makinaNo)});
    QList<GunlukTop> liste;
    while (q.next()) {
        GunlukTop t;
        t.id = q.value(0).toLongLong();
        t.topNo = q.value(1).toString();
        t.musteri = q.value(2).toString();
        for (int i = 0; i < 3; ++i)
            t.alanlar[i] = q.value(3 + i).toString();
        t.metraj = q.value(6).toDouble();
        t.kg = q.value(7).toDouble();
        t.saat = q.value(8).toString();
        t.barkod = q.value(9).toString();
        liste << t;
    }
    return liste;
}

const QString IstasyonDeposu::KayitSutunlari =
    QStringLiteral("Metraj,TopNo,Musteri,Barkod,Islem,Data1,Data2,Data3,Data4,Data5,Data6,MakNo,Kg,"
                   "Kim,Tarih,Saat");

StokKaydi IstasyonDeposu::kayitOku(const QSqlQuery& q) {
    StokKaydi k;
    k.metre = QString::number(q.value(0).toDouble(), 'f', 2);
    k.topNo = q.value(1).toString();
    k.musteri = q.value(2).toString();
    k.barkod = q.value(3).toString();
    k.desenKod = q.value(4).toString();
    for (int i = 0; i < 6; ++i)
        k.alanlar[size_t(i)] = q.value(5 + i).toString();
    k.makinaNo = q.value(11).toInt();
    k.kg = QString::asprintf("%05.2f", q.value(12).toDouble());
    k.kim = q.value(13).toString();
    k.tarih = q.value(14).toDate();
    k.saat = QTime::fromString(q.value(15).toString().left(8), QStringLiteral("HH:mm:ss"));
    return k;
}

std::optional<StokKaydi> IstasyonDeposu::topOku(qint64 id) const {
    QSqlQuery q = vt_.calistir(
        QStringLiteral("select ") + KayitSutunlari + QStringLiteral(" From Stok where Id=?"), {id});
    if (!q.next())
        return std::nullopt;
    return kayitOku(q);
}

bool IstasyonDeposu::topSil(qint64 id) const {
    // The log row stops counting with the roll, in one transaction.
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    UretimGunlugu(vt_).silindi(id);
    QSqlQuery q = vt_.calistir(Deyim{.sqlite = QStringLiteral("DELETE FROM Stok WHERE Id=?"),
                                     .sqlServer = QStringLiteral("delete dbo.Stok WHERE Id=?"),
                                     .postgreSql = QStringLiteral("DELETE FROM Stok WHERE Id=?")},
                               {id});
    const bool silindi = q.numRowsAffected() > 0;
    islem.commit();
    return silindi;
}

QStringList IstasyonDeposu::listeDegerleri(int alan) const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select B1 From ListData where Ad=? ORDER BY Id"),
                               {listeKategorisi(alan)});
    QStringList liste;
    while (q.next())
        liste << q.value(0).toString();
    return liste;
}

bool IstasyonDeposu::listeyeEkle(int alan, const QString& deger) const {
    {
        QSqlQuery var = vt_.calistir(QStringLiteral("select Id From ListData where B1=?"), {deger});
        if (var.next())
            return false;
    }
    vt_.calistir(QStringLiteral("Insert into ListData(Ad,B1) Values(?,?)"),
                 {listeKategorisi(alan), deger});
    return true;
}

std::array<QStringList, 6>
IstasyonDeposu::tusKayit(const std::array<QString, 6>& alanlar, const std::array<bool, 6>& gorunur,
                         const std::array<QStringList, 6>& listeler) const {
    std::array<QStringList, 6> eklenen;
    for (int i = 0; i < 6; ++i) {
        if (i >= 2 && !gorunur[i])
            continue;
        const QString deger = alanlar[i].trimmed();
        if (deger.isEmpty() || listeler[i].contains(deger) || eklenen[i].contains(deger))
            continue;
        if (listeyeEkle(i + 1, deger))
            eklenen[i] << deger;
    }
    return eklenen;
}
