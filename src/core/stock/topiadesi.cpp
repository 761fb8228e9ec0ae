#include "topiadesi.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "core/station/uretimgunlugu.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace {

// The roll's line in the shipment.
struct SevkteTop {
    qint64 id = 0;
    QVariant metraj;
    QVariant kg;
    QVariant kupon;
    QVariant desen;
    QVariant varyant;
};

constexpr int ZamanHaneleri = 10; // MMddhhmmss

} // namespace

int TopIadesi::MakinaNo(const QString& barkod) {
    const QString b = barkod.trimmed();
    if (b.size() <= ZamanHaneleri)
        return 0;
    for (const QChar c : b)
        if (!c.isDigit())
            return 0;
    bool sayi = false;
    const int no = b.left(b.size() - ZamanHaneleri).toInt(&sayi);
    return sayi ? no : 0;
}

TopIadeSonucu TopIadesi::stogaGeriAl(const QString& sevkNo, const QString& barkod,
                                     const QString& kullanici, bool tekilBarkod) const {
    const QString no = sevkNo.trimmed();
    const QString bk = barkod.trimmed();
    Islem islem(vt_, Islem::Kip::YazmaKilidi);

    QSqlQuery q =
        vt_.calistir(QStringLiteral("select Id,Metraj,Kg,Kupon,Data1,Data2 From DetaySevk "
                                    "where SevkNo=? and Barkod=?"),
                     {no, bk});
    if (!q.next())
        throw Ret{QStringLiteral("%1 barkodlu top %2 nolu sevkte yok.").arg(bk, no)};
    const SevkteTop top{
        q.value(0).toLongLong(), q.value(1), q.value(2), q.value(3), q.value(4), q.value(5)};

    q = vt_.calistir(QStringLiteral("select count(*) From Stok where Barkod=?"), {bk});
    if (q.next() && q.value(0).toLongLong() > 0)
        throw Ret{QStringLiteral("%1 barkodlu top zaten stokta.").arg(bk)};

    q = vt_.calistir(QStringLiteral("select Firma From Sevk where SevkNo=?"), {no});
    const QString firma = q.next() ? q.value(0).toString() : QString();

    // The shipment's price is the one its debit row was written with.
    q = vt_.calistir(
        QStringLiteral("select BirimFiyat From MCari where SevkNo=? and Tutar>0 order by Id"),
        {no});
    const bool borcVar = q.next();
    const double fiyat = borcVar ? q.value(0).toDouble() : 0;

    // The production log keeps what the shipment line does not: the roll
    // comes back whole (number, machine, pattern code, every label field,
    // the user, the moment it was folded).
    if (const std::optional<StokKaydi> g = UretimGunlugu(vt_).bul(bk)) {
        vt_.calistir(
            QStringLiteral("Insert into Stok(Metraj,Musteri,Barkod,Data1,Data2,MakNo,Kg,A1,TopNo,"
                           "Islem,Data3,Data4,Data5,Data6,Kim,Tarih,Saat) "
                           "Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {top.metraj, firma, bk, top.desen, top.varyant, g->makinaNo, top.kg, 0, g->topNo,
             g->desenKod, g->alanlar[2], g->alanlar[3], g->alanlar[4], g->alanlar[5], g->kim,
             g->tarih.toString(Qt::ISODate), g->saat.toString(QStringLiteral("HH:mm:ss"))});
    } else {
        const int makina = tekilBarkod ? MakinaNo(bk) : 0;
        // The servers also keep who took the roll back.
        vt_.calistir(
            Deyim{
                .sqlite =
                    QStringLiteral("Insert into Stok(Metraj,Musteri,Barkod,Data1,Data2,MakNo,Kg,"
                                   "A1) Values(?,?,?,?,?,?,?,?)"),
                .sqlServer = QStringLiteral(" INSERT INTO Stok(Metraj,Musteri,Barkod,Data1,Data2,"
                                            "MakNo,Kg,A1,Kim) VALUES (?,?,?,?,?,?,?,?,?)"),
                .postgreSql = QStringLiteral("INSERT INTO Stok(Metraj,Musteri,Barkod,Data1,Data2,"
                                             "MakNo,Kg,A1,Kim) VALUES (?,?,?,?,?,?,?,?,?)"),
            },
            vt_.sqliteMi() ? QVariantList{top.metraj, firma, bk, top.desen, top.varyant,
                                          makina > 0 ? makina : 1, top.kg, 0}
                           : QVariantList{top.metraj, firma, bk, top.desen, top.varyant,
                                          makina > 0 ? makina : 1, top.kg, 0, kullanici});
    }

    vt_.calistir(Deyim{.sqlite = QStringLiteral("DELETE FROM DetaySevk WHERE Id=?"),
                       .sqlServer = QStringLiteral("DELETE DetaySevk WHERE Id=?"),
                       .postgreSql = QStringLiteral("DELETE FROM DetaySevk WHERE Id=?")},
                 {top.id});

    vt_.calistir(
        Deyim{
            .sqlite = QStringLiteral(
                "UPDATE Sevk SET TopSayi=(select count(*) From DetaySevk where SevkNo=?),"
                "Metraj=(select ifnull(sum(Metraj),0) From DetaySevk where SevkNo=?),"
                "Kg=(select ifnull(sum(Kg),0) From DetaySevk where SevkNo=?),"
                "Kupon=(select ifnull(sum(Kupon),0) From DetaySevk where SevkNo=?) WHERE SevkNo=?"),
            .sqlServer = QStringLiteral(
                "UPDATE Sevk SET TopSayi=(select count(*) From DetaySevk where SevkNo=?),"
                "Metraj=(select isnull(sum(Metraj),0) From DetaySevk where SevkNo=?),"
                "Kg=(select isnull(sum(Kg),0) From DetaySevk where SevkNo=?),"
                "Kupon=(select isnull(sum(Kupon),0) From DetaySevk where SevkNo=?) WHERE SevkNo=?"),
            .postgreSql = QStringLiteral(
                "UPDATE Sevk SET TopSayi=(select count(*) From DetaySevk where SevkNo=?),"
                "Metraj=(select coalesce(sum(Metraj),0) From DetaySevk where SevkNo=?),"
                "Kg=(select coalesce(sum(Kg),0) From DetaySevk where SevkNo=?),"
                "Kupon=(select coalesce(sum(Kupon),0) From DetaySevk where SevkNo=?) "
                "WHERE SevkNo=?"),
        },
        {no, no, no, no, no});

    TopIadeSonucu s;
    s.barkod = bk;
    s.metraj = top.metraj.toString();
    s.kupon = top.kupon.toString();
    s.firma = firma;
    if (borcVar) {
        s.alacak = std::round(top.kupon.toDouble() * fiyat * 100.0) / 100.0;
        const QString aciklama = QStringLiteral("%1 - %2 Stoğa Geri Alındı").arg(no, bk).left(50);
        vt_.calistir(
            Deyim{
                .sqlite = QStringLiteral("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,"
                                         "ATutar,TopSayi,Aciklama,Kulanici,GC) "
                                         "Values(?,?,?,?,?,?,?,?,?,?)"),
                .sqlServer = QStringLiteral(" Insert dbo.MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,"
                                            "Tutar,ATutar,TopSayi,Aciklama,Kulanici,GC) "
                                            "Values(?,?,?,?,?,?,?,?,?,?)"),
                .postgreSql = QStringLiteral("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,"
                                             "Tutar,ATutar,TopSayi,Aciklama,Kulanici,GC) "
                                             "Values(?,?,?,?,?,?,?,?,?,?)"),
            },
            {firma.trimmed(), no, top.kupon, fiyat, 0, s.alacak, 1, aciklama, kullanici, 1});
        s.cariYazildi = true;
    }
    islem.commit();
    return s;
}
