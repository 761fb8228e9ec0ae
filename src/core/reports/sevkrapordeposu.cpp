#include "sevkrapordeposu.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"

#include <QSqlRecord>
#include <QVariant>
#include <cmath>

namespace {

const QString kSqliteSutunlari =
    QStringLiteral("select Firma,SevkNo,TopSayi,Kupon,printf('%.2f',Metraj) as AMetraj,Metraj,"
                   "printf('%.2f',Kg) as AKg,Kg,Id,Tarih,Saat,Kim from Sevk ");
const QString kSqlServerSutunlari =
    QStringLiteral("Firma,SevkNo,TopSayi,Kupon,FORMAT(Metraj, 'N') as AMetraj,Metraj,Kg as AKg,"
                   "Kg,Id,Tarih,Saat,Kim from Sevk ");
const QString kPostgreSqlSutunlari = QStringLiteral(
    "select Firma,SevkNo,TopSayi,Kupon,to_char(coalesce(Metraj,0),'FM999999999990.00') as "
    "AMetraj,Metraj,to_char(coalesce(Kg,0),'FM999999999990.00') as AKg,Kg,Id,Tarih,Saat,Kim "
    "from Sevk ");

QString Metin(const QSqlQuery& q, const char* ad) {
    return q.value(QString::fromLatin1(ad)).toString();
}

SevkRaporSatiri SatirOku(const QSqlQuery& q) {
    SevkRaporSatiri r;
    r.id = q.value(QStringLiteral("Id")).toLongLong();
    r.firma = Metin(q, "Firma");
    r.sevkNo = Metin(q, "SevkNo");
    // A server may hand counts back as decimals ("3.00").
    r.topSayi = std::llround(q.value(QStringLiteral("TopSayi")).toDouble());
    r.kupon = std::llround(q.value(QStringLiteral("Kupon")).toDouble());
    r.metrajMetni = Metin(q, "AMetraj");
    r.metraj = q.value(QStringLiteral("Metraj")).toDouble();
    r.kgMetni = Metin(q, "AKg");
    r.kg = q.value(QStringLiteral("Kg")).toDouble();
    // The server hands a date back as a date; SQLite keeps the text.
    const QVariant tarih = q.value(QStringLiteral("Tarih"));
    r.tarih = tarih.typeId() == QMetaType::QDate
                  ? tarih.toDate().toString(QStringLiteral("yyyy-MM-dd"))
                  : tarih.toString().left(10);
    r.saat = Metin(q, "Saat");
    r.kim = Metin(q, "Kim");
    return r;
}

QString GunMetni(const QDate& gun) {
    return gun.toString(QStringLiteral("yyyy-MM-dd"));
}

// Server numbers come back unformatted; the grid shows two decimals.
QString IkiOndalik(const QVariant& deger, bool virgul) {
    bool sayi = false;
    const double d = deger.toString().toDouble(&sayi);
    QString m = sayi ? QString::number(d, 'f', 2) : deger.toString();
    if (virgul)
        m.replace(u'.', u',');
    return m;
}

} // namespace

QList<SevkRaporSatiri> SevkRaporDeposu::liste(const Deyim& son, const QVariantList& degerler,
                                              bool ilkBin) const {
    // The statements carry ListeSiniri as text: "top 1000", "LIMIT 1000".
    static_assert(ListeSiniri == 1000);
    const QString sunucuBasi =
        ilkBin ? QStringLiteral("select top 1000 ") : QStringLiteral("select ");
    QSqlQuery q = vt_.calistir(Deyim{.sqlite = kSqliteSutunlari + son.sqlite,
                                     .sqlServer = sunucuBasi + kSqlServerSutunlari + son.sqlServer,
                                     .postgreSql = kPostgreSqlSutunlari + son.postgreSql},
                               degerler);
    QList<SevkRaporSatiri> satirlar;
    while (q.next())
        satirlar.append(SatirOku(q));
    return satirlar;
}

QList<SevkRaporSatiri> SevkRaporDeposu::gunun(const QDate& gun) const {
    const QString kosul = QStringLiteral("where Tarih=?");
    return liste({kosul, kosul, kosul}, {GunMetni(gun)}, false);
}

QList<SevkRaporSatiri> SevkRaporDeposu::aralik(const QDate& bas, const QDate& son) const {
    const QString kosul = QStringLiteral(" where Tarih between ? and ?");
    return liste({kosul, kosul, kosul}, {GunMetni(bas), GunMetni(son)}, false);
}

std::optional<SevkRaporSatiri> SevkRaporDeposu::sevk(const QString& sevkNo) const {
    const QString kosul = QStringLiteral("where SevkNo=?");
    const QList<SevkRaporSatiri> l = liste({kosul, kosul, kosul}, {sevkNo.trimmed()}, false);
    if (l.isEmpty())
        return std::nullopt;
    return l.first();
}

QList<SevkRaporSatiri> SevkRaporDeposu::sonlar() const {
    return liste(Deyim{.sqlite = QStringLiteral("order by Id desc LIMIT 1000"),
                       .sqlServer = QStringLiteral("order by Id desc "),
                       .postgreSql = QStringLiteral("order by Id desc LIMIT 1000")},
                 {}, true);
}

QList<SevkRaporSatiri> SevkRaporDeposu::dahaEskiler(qint64 enEskiId) const {
    return liste(Deyim{.sqlite = QStringLiteral("where Id<? order by Id desc LIMIT 1000"),
                       .sqlServer = QStringLiteral("where Id<? order by Id desc "),
                       .postgreSql = QStringLiteral("where Id<? order by Id desc LIMIT 1000")},
                 {enEskiId}, true);
}

int SevkRaporDeposu::sevkSil(const QString& sevkNo) const {
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    const QString no = sevkNo.trimmed();
    QSqlQuery baslik =
        vt_.calistir(Deyim{.sqlite = QStringLiteral("DELETE FROM Sevk WHERE SevkNo=?"),
                           .sqlServer = QStringLiteral("DELETE Sevk WHERE SevkNo=?"),
                           .postgreSql = QStringLiteral("DELETE FROM Sevk WHERE SevkNo=?")},
                     {no});
    const int silinen = baslik.numRowsAffected();
    vt_.calistir(Deyim{.sqlite = QStringLiteral("DELETE FROM DetaySevk WHERE SevkNo=?"),
                       .sqlServer = QStringLiteral("DELETE DetaySevk WHERE SevkNo=?"),
                       .postgreSql = QStringLiteral("DELETE FROM DetaySevk WHERE SevkNo=?")},
                 {no});
    islem.commit();
    return silinen;
}

QList<SevkMusterisi> SevkRaporDeposu::musteriler() const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select * From Musteri order by Id"));
    const bool mailSutunu = !vt_.sqliteMi() && q.record().indexOf(QStringLiteral("Mail")) >= 0;
    QList<SevkMusterisi> musteriler;
    while (q.next()) {
        SevkMusterisi m{Metin(q, "Ad"), Metin(q, "Adres"), Metin(q, "Vd")};
        // Older server databases keep the address in Mail, as the customer screen reads it.
        if (mailSutunu && m.mail.isEmpty())
            m.mail = Metin(q, "Mail");
        musteriler.append(m);
    }
    return musteriler;
}

QList<SevkDetaySatiri> SevkRaporDeposu::detaylar(const QString& sevkNo, bool exNokta) const {
    QSqlQuery q = vt_.calistir(
        Deyim{
            .sqlite = QStringLiteral(
                "select No,printf('%.2f',Metraj) As AMetraj,printf('%.2f',Kg) As AKg,"
                "Kupon,Data1,Data2,Barkod,Metraj,Kg From DetaySevk where SevkNo=? "
                "order by Data1,Data2,No"),
            .sqlServer = QStringLiteral(
                "select No,Metraj As AMetraj,Kg As AKg,Kupon,Data1,Data2,Barkod,Metraj,Kg "
                "From DetaySevk where SevkNo=? order by Data1,Data2,No"),
            .postgreSql = QStringLiteral(
                "select No,to_char(coalesce(Metraj,0),'FM999999999990.00') As AMetraj,"
                "to_char(coalesce(Kg,0),'FM999999999990.00') As "
                "AKg,Kupon,Data1,Data2,Barkod,Metraj,Kg "
                "From DetaySevk where SevkNo=? order by Data1,Data2,No"),
        },
        {sevkNo.trimmed()});
    QList<SevkDetaySatiri> satirlar;
    while (q.next()) {
        SevkDetaySatiri r;
        r.no = q.value(QStringLiteral("No")).toLongLong();
        r.metrajMetni = IkiOndalik(q.value(QStringLiteral("AMetraj")), exNokta);
        r.kgMetni = IkiOndalik(q.value(QStringLiteral("AKg")), exNokta);
        r.kupon = Metin(q, "Kupon");
        r.desen = Metin(q, "Data1");
        r.varyant = Metin(q, "Data2");
        r.barkod = Metin(q, "Barkod");
        r.metraj = q.value(QStringLiteral("Metraj")).toDouble();
        r.kg = q.value(QStringLiteral("Kg")).toDouble();
        satirlar.append(r);
    }
    return satirlar;
}

int SevkRaporDeposu::topSil(const QString& sevkNo, const QString& barkod) const {
    QSqlQuery q = vt_.calistir(
        Deyim{.sqlite = QStringLiteral("DELETE FROM DetaySevk WHERE SevkNo=? and Barkod=?"),
              .sqlServer = QStringLiteral("DELETE  DetaySevk WHERE SevkNo=? and Barkod=?"),
              .postgreSql = QStringLiteral("DELETE FROM DetaySevk WHERE SevkNo=? and Barkod=?")},
        {sevkNo.trimmed(), barkod.trimmed()});
    return q.numRowsAffected();
}
