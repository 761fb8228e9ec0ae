#include "carideposu.h"

#include "core/db/veritabani.h"

namespace {

bool TekMusteri(const QString& firmaAd) {
    return !firmaAd.trimmed().isEmpty();
}

// A sum the database gives as no number (NULL over no rows) is no balance.
std::optional<double> SayiDegeri(const QVariant& deger) {
    if (deger.isNull())
        return std::nullopt;
    bool tamam = false;
    const double sayi = deger.toDouble(&tamam);
    return tamam ? std::optional<double>(sayi) : std::nullopt;
}

QString CariMetni(const QSqlQuery& s, const char* sutun) {
    return s.value(QString::fromLatin1(sutun)).toString();
}

CariSatiri CariSatiriOku(const QSqlQuery& s) {
    CariSatiri r;
    r.id = s.value(QStringLiteral("Id")).toLongLong();
    r.sevkNo = CariMetni(s, "SevkNo");
    r.firmaAd = CariMetni(s, "FirmaAd");
    r.kupon = CariMetni(s, "Kupon");
    r.birimFiyat = CariMetni(s, "BirimFiyat");
    r.topSayi = CariMetni(s, "TopSayi");
    r.aciklama = CariMetni(s, "Aciklama");
    r.tutar = s.value(QStringLiteral("Tutar")).toDouble();
    r.tutarMetni = CariMetni(s, "Tutarx");
    r.aTutar = s.value(QStringLiteral("ATutar")).toDouble();
    r.aTutarMetni = CariMetni(s, "ATutarx");
    r.tarihSaat = CariMetni(s, "Tarih_Saat");
    r.gc = CariMetni(s, "GC");
    r.kullanici = CariMetni(s, "Kulanici");
    return r;
}

} // namespace

QStringList CariDeposu::musteriAdlari() const {
    QSqlQuery s = vt_.calistir(QStringLiteral("Select Ad from Musteri where Active=1"));
    QStringList adlar;
    while (s.next())
        adlar << s.value(0).toString();
    return adlar;
}

std::optional<CariToplam> CariDeposu::toplam(const QString& firmaAd) const {
    Deyim d{
        .sqlite = QStringLiteral(
            "Select sum(ifnull(Tutar,0)) as A1,sum(ifnull(Atutar,0)) as A2 From MCari"),
        .sqlServer = QStringLiteral(
            "Select sum(isnull(Tutar,0)) as A1,sum(isnull(Atutar,0)) as A2 From MCari"),
        .postgreSql = QStringLiteral(
            "Select sum(coalesce(Tutar,0)) as A1,sum(coalesce(Atutar,0)) as A2 From MCari"),
    };
    QVariantList degerler;
    if (TekMusteri(firmaAd)) {
        for (QString* m : {&d.sqlite, &d.sqlServer, &d.postgreSql})
            *m += QStringLiteral(" where FirmaAd=?");
        degerler << firmaAd;
    }
    QSqlQuery s = vt_.calistir(d, degerler);
    if (!s.next())
        return std::nullopt;
    const std::optional<double> borc = SayiDegeri(s.value(QStringLiteral("A1")));
    const std::optional<double> odenen = SayiDegeri(s.value(QStringLiteral("A2")));
    if (!borc || !odenen)
        return std::nullopt;
    return CariToplam{*borc, *odenen};
}

QList<CariSatiri> CariDeposu::liste(const QString& firmaAd, CariBakiyesi::Yukleme yukleme) const {
    // PostgreSQL's to_char gives what SQLite's printf gives: two decimals, no
    // grouping, 0.00 for an empty amount.
    Deyim d;
    QVariantList degerler;
    if (TekMusteri(firmaAd)) {
        d = Deyim{
            .sqlite = QStringLiteral(
                "Select Id,FirmaAd,GC,SevkNo,Kupon,BirimFiyat,TopSayi,Kulanici,Aciklama,Tutar,"
                "printf('%.2f',Tutar) AS Tutarx,printf('%.2f',ATutar) as ATutarx,ATutar, "
                "Tarih_Saat From MCari where FirmaAd=?"),
            .sqlServer = QStringLiteral(
                "Select Id,FirmaAd,GC,SevkNo,Kupon,TopSayi,BirimFiyat,Kulanici,Aciklama,Tutar,"
                "FORMAT(Tutar, 'N') AS Tutarx,FORMAT(ATutar, 'N') as ATutarx,ATutar, Tarih_Saat "
                "From MCari where FirmaAd=?"),
            .postgreSql = QStringLiteral(
                "Select Id,FirmaAd,GC,SevkNo,Kupon,BirimFiyat,TopSayi,Kulanici,Aciklama,Tutar,"
                "to_char(coalesce(Tutar,0),'FM999999999990.00') AS Tutarx,"
                "to_char(coalesce(ATutar,0),'FM999999999990.00') as ATutarx,ATutar, Tarih_Saat "
                "From MCari where FirmaAd=?"),
        };
        degerler << firmaAd;
    } else if (yukleme == CariBakiyesi::Yukleme::Tam) {
        d = Deyim{
            .sqlite = QStringLiteral(
                "Select Id,SevkNo,FirmaAd,Kupon,TopSayi,GC,Kulanici,Aciklama,Tutar,"
                "printf('%.2f',Tutar) AS Tutarx,printf('%.2f',BirimFiyat) AS BirimFiyat,"
                "printf('%.2f',ATutar) as ATutarx,Tarih_Saat,ATutar From MCari"),
            .sqlServer = QStringLiteral(
                "Select Id,SevkNo,FirmaAd,Kupon,TopSayi,GC,Kulanici,Aciklama,Tutar,BirimFiyat,"
                "FORMAT(Tutar, 'N') AS Tutarx,FORMAT(ATutar, 'N') as ATutarx,ATutar, Tarih_Saat "
                "From MCari"),
            .postgreSql =
                QStringLiteral("Select Id,SevkNo,FirmaAd,Kupon,TopSayi,GC,Kulanici,Aciklama,Tutar,"
                               "to_char(coalesce(Tutar,0),'FM999999999990.00') AS Tutarx,"
                               "to_char(coalesce(BirimFiyat,0),'FM999999999990.00') AS BirimFiyat,"
                               "to_char(coalesce(ATutar,0),'FM999999999990.00') as "
                               "ATutarx,Tarih_Saat,ATutar From MCari"),
        };
    } else {
        d = Deyim{
            .sqlite = QStringLiteral(
                "Select Id,FirmaAd,GC,Kulanici,SevkNo,Kupon,BirimFiyat,TopSayi,Aciklama,Tutar,"
                "printf('%.2f',Tutar) AS Tutarx,printf('%.2f',ATutar) as ATutarx,ATutar, "
                "Tarih_Saat From MCari"),
            .sqlServer = QStringLiteral(
                "Select Id,FirmaAd,GC,Kulanici,SevkNo,Kupon,BirimFiyat,TopSayi,Aciklama,Tutar,"
                "FORMAT(Tutar, 'N') AS Tutarx,FORMAT(ATutar, 'N') as ATutarx,ATutar, Tarih_Saat "
                "From MCari"),
            .postgreSql = QStringLiteral(
                "Select Id,FirmaAd,GC,Kulanici,SevkNo,Kupon,BirimFiyat,TopSayi,Aciklama,Tutar,"
                "to_char(coalesce(Tutar,0),'FM999999999990.00') AS Tutarx,"
                "to_char(coalesce(ATutar,0),'FM999999999990.00') as ATutarx,ATutar, Tarih_Saat "
                "From MCari"),
        };
    }
    QSqlQuery s = vt_.calistir(d, degerler);
    QList<CariSatiri> satirlar;
    while (s.next())
        satirlar.append(CariSatiriOku(s));
    return satirlar;
}

void CariDeposu::odemeKaydet(const Odeme& odeme) {
    const bool al = odeme.tur == Odeme::Tur::ParaAl;
    const QString sifir = QStringLiteral("0");
    vt_.calistir(QStringLiteral("INSERT INTO MCari(FirmaAd,Tutar,ATutar,Aciklama,Kulanici,GC) "
                                "VALUES (?, ?, ?, ?, ?, ?)"),
                 {odeme.firmaAd.trimmed(), al ? sifir : odeme.tutar, al ? odeme.tutar : sifir,
                  odeme.aciklama, odeme.kullanici, al ? 1 : 0});
}

bool CariDeposu::sil(qint64 id) {
    QSqlQuery s = vt_.calistir(Deyim{.sqlite = QStringLiteral("DELETE FROM MCari where Id=?"),
                                     .sqlServer = QStringLiteral("DELETE  MCari where Id=?"),
                                     .postgreSql = QStringLiteral("DELETE FROM MCari where Id=?")},
                               {id});
    return s.numRowsAffected() > 0;
}
