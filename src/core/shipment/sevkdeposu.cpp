#include "sevkdeposu.h"

#include "core/db/veritabani.h"

#include <QTime>
#include <QVariant>
#include <algorithm>

qint64 SevkDeposu::acilisSevkNo(qint64 sayac) const {
    const qint64 no = siradakiSevkNo(sayac);
    if (no != sayac && !vt_.sqliteMi())
        artikDetaylariSil(no);
    return no;
}

void SevkDeposu::artikDetaylariSil(qint64 sevkNo) const {
    const QString no = QString::number(sevkNo);
    QSqlQuery q = vt_.calistir(QStringLiteral("select Id From DetaySevk where SevkNo=?"), {no});
    if (q.next())
        vt_.calistir(Deyim{.sqlite = QStringLiteral("delete DetaySevk where SevkNo=?"),
                           .sqlServer = QStringLiteral("delete DetaySevk where SevkNo=?"),
                           .postgreSql = QStringLiteral("delete from DetaySevk where SevkNo=?")},
                     {no});
}

QStringList SevkDeposu::aktifMusteriler() const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select * From Musteri where Active=1 Order by Ad"));
    QStringList adlar;
    while (q.next())
        adlar << q.value(QStringLiteral("Ad")).toString();
    return adlar;
}

std::optional<MusteriBilgisi> SevkDeposu::musteriBul(const QString& ad) const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select * From Musteri where Ad=?"), {ad.trimmed()});
    if (!q.next())
        return std::nullopt;
    return MusteriBilgisi{q.value(QStringLiteral("Adres")).toString(),
                          q.value(QStringLiteral("Vd")).toString(),
                          q.value(QStringLiteral("BirimFiyat")).toString()};
}

std::optional<StoktakiTop> SevkDeposu::topBul(const QString& barkod) const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select * From Stok where Barkod=? and A1=?"),
                               {barkod, QStringLiteral("0")});
    if (!q.next())
        return std::nullopt;
    bool sayi = false;
    const double metraj = q.value(QStringLiteral("Metraj")).toString().toDouble(&sayi);
    if (!sayi)
        throw VeritabaniHatasi("Metraj of roll " + barkod.toStdString() + " is not a number");
    return StoktakiTop{q.value(QStringLiteral("Musteri")).toString(), metraj,
                       q.value(QStringLiteral("Kg")).toString().toDouble(),
                       q.value(QStringLiteral("Data1")).toString(),
                       q.value(QStringLiteral("Data2")).toString()};
}

qint64 SevkDeposu::siradakiSevkNo(qint64 taban) const {
    // UPDLOCK, HOLDLOCK: inside the save's transaction SQL Server keeps the
    // range until the commit; outside one the locks end with the statement.
    // PostgreSQL takes no row lock on an aggregate: the save's write-lock
    // transaction holds the program's advisory lock instead.
    QSqlQuery q = vt_.calistir(Deyim{
        .sqlite = QStringLiteral("select ifnull(Max(SevkNo),1)+1 as Say From Sevk"),
        .sqlServer = QStringLiteral(
            "select isnull(Max(SevkNo),1)+1 as Say From Sevk WITH (UPDLOCK, HOLDLOCK)"),
        .postgreSql = QStringLiteral("select coalesce(Max(SevkNo),1)+1 as Say From Sevk"),
    });
    if (!q.next())
        throw VeritabaniHatasi("the shipment number query returned no row");
    return std::max(q.value(0).toLongLong(), taban);
}

void SevkDeposu::basligiYaz(const SevkBasligi& b) const {
    QVariantList d{b.firma.trimmed(), QString::number(b.sevkNo), b.topSayisi.trimmed(),
                   b.kupon.trimmed(), b.metraj.trimmed(),        b.kg.trimmed()};
    if (vt_.sqliteMi()) {
        d << b.kim;
    } else {
        d << QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) << b.kim.trimmed();
    }
    // The servers are given the station's time, as SQL Server always was.
    vt_.calistir(
        Deyim{
            .sqlite = QStringLiteral("Insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,Kim) "
                                     "Values(?,?,?,?,?,?,?)"),
            .sqlServer = QStringLiteral(" Insert dbo.Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,"
                                        "Saat,Kim) Values(?,?,?,?,?,?,?,?)"),
            .postgreSql = QStringLiteral("Insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,"
                                         "Saat,Kim) Values(?,?,?,?,?,?,?,?)"),
        },
        d);
}

std::optional<QStringList> SevkDeposu::sevkBarkodlari(qint64 sevkNo) const {
    const QString no = QString::number(sevkNo);
    if (!vt_.calistir(QStringLiteral("select SevkNo From Sevk where SevkNo=?"), {no}).next())
        return std::nullopt;
    QSqlQuery q = vt_.calistir(QStringLiteral("select Barkod From DetaySevk where SevkNo=?"), {no});
    QStringList barkodlar;
    while (q.next())
        barkodlar << q.value(0).toString();
    return barkodlar;
}

void SevkDeposu::detaylariTemizle(qint64 sevkNo) const {
    const QString no = QString::number(sevkNo);
    QSqlQuery q = vt_.calistir(QStringLiteral("select Barkod From DetaySevk where SevkNo=?"), {no});
    if (q.next())
        vt_.calistir(QStringLiteral("DELETE From DetaySevk where SevkNo=?"), {no});
}

std::optional<double> SevkDeposu::birimFiyat(const QString& musteri) const {
    QSqlQuery q = vt_.calistir(
        Deyim{.sqlite = QStringLiteral("select ifnull(BirimFiyat,0) Vn from Musteri where Ad=?"),
              .sqlServer = QStringLiteral("select isnull(BirimFiyat,0) Vn from Musteri where Ad=?"),
              .postgreSql =
                  QStringLiteral("select coalesce(BirimFiyat,0) Vn from Musteri where Ad=?")},
        {musteri});
    if (!q.next())
        return std::nullopt;
    const QString vn = q.value(0).toString().trimmed();
    if (vn.isEmpty())
        return 0.0;
    bool sayi = false;
    const double p = vn.toDouble(&sayi);
    if (!sayi)
        throw VeritabaniHatasi("BirimFiyat of " + musteri.toStdString() + " is not a number");
    return p;
}

void SevkDeposu::cariYaz(const SevkBasligi& b, double fiyat, double tutar) const {
    const bool sqlite = vt_.sqliteMi();
    const QString no = QString::number(b.sevkNo);
    const QString aciklama = no + QStringLiteral(" - göre Borç");
    vt_.calistir(
        Deyim{
            .sqlite = QStringLiteral("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,"
                                     "TopSayi, Aciklama,Kulanici) Values(?,?,?,?,?,?,?,?)"),
            .sqlServer = QStringLiteral(" Insert dbo.MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,"
                                        "TopSayi,Aciklama,Kulanici) Values(?,?,?,?,?,?,?,?)"),
            .postgreSql = QStringLiteral("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,"
                                         "TopSayi,Aciklama,Kulanici) Values(?,?,?,?,?,?,?,?)"),
        },
        {b.firma.trimmed(), no, b.kupon.trimmed(), GenelSayi(fiyat), GenelSayi(tutar),
         b.topSayisi.trimmed(), aciklama, sqlite ? b.kim : b.kim.trimmed()});
}

void SevkDeposu::detayYaz(qint64 sevkNo, int sira, const QString& metraj, const QString& kupon,
                          const QString& kg, const QString& barkod, const QString& desen,
                          const QString& varyant) const {
    const bool sqlite = vt_.sqliteMi();
    auto k = [sqlite](const QString& s) { return sqlite ? s : s.trimmed(); };
    vt_.calistir(
        Deyim{
            .sqlite = QStringLiteral("Insert into DetaySevk(No,SevkNo,Metraj,Kupon,Kg,Barkod,Data1,"
                                     "Data2) Values(?,?,?,?,?,?,?,?)"),
            .sqlServer = QStringLiteral(" Insert dbo.DetaySevk(No,SevkNo,Metraj,Kupon,Kg,Barkod,"
                                        "Data1,Data2) Values(?,?,?,?,?,?,?,?)"),
            .postgreSql = QStringLiteral("Insert into DetaySevk(No,SevkNo,Metraj,Kupon,Kg,Barkod,"
                                         "Data1,Data2) Values(?,?,?,?,?,?,?,?)"),
        },
        {QString::number(sira), QString::number(sevkNo), metraj, k(kupon), k(kg), barkod, desen,
         k(varyant)});
}

int SevkDeposu::stoktanSil(const QString& barkod) const {
    QSqlQuery q =
        vt_.calistir(QStringLiteral("DELETE FROM Stok WHERE Barkod=?"), {barkod.trimmed()});
    return q.numRowsAffected();
}

QString SevkDeposu::GenelSayi(double sayi) {
    return QString::number(sayi, 'g', 15);
}
