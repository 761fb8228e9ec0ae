#include "musterideposu.h"

#include "core/db/islem.h"
#include "core/db/veritabani.h"
#include "musteridogrulama.h"

#include <QSqlRecord>

namespace {

QString metin(const QSqlQuery& q, const char* alan) {
    return q.value(QLatin1String(alan)).toString();
}

MusteriKaydi musteriOku(const QSqlQuery& q, bool sqlite) {
    MusteriKaydi m;
    m.id = q.value(QStringLiteral("Id")).toLongLong();
    m.ad = metin(q, "Ad");
    m.adres = metin(q, "Adres");
    m.mail = metin(q, "Vd");
    // Older server databases keep the address in Mail; show it when Vd is empty.
    if (!sqlite && m.mail.isEmpty() && q.record().indexOf(QStringLiteral("Mail")) >= 0)
        m.mail = metin(q, "Mail");
    const QVariant fiyat = q.value(QStringLiteral("BirimFiyat"));
    m.birimFiyat = sqlite ? fiyat.toString() : QString::number(fiyat.toDouble(), 'f', 2);
    m.tel = metin(q, "Tel");
    m.yetkili = metin(q, "Yet");
    m.aktif = q.value(QStringLiteral("Active")).toInt() != 0;
    return m;
}

DesenKaydi desenOku(const QSqlQuery& q) {
    DesenKaydi d;
    d.id = q.value(QStringLiteral("Id")).toLongLong();
    d.musteriAd = metin(q, "MusteriAd");
    d.kod = metin(q, "Kod");
    d.desenAd = metin(q, "DesenAd");
    d.varyant = metin(q, "Varyant");
    return d;
}

QString kirp(const QString& s) {
    return s.trimmed();
}

} // namespace

QList<MusteriKaydi> MusteriDeposu::aktifMusteriler() const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select * From Musteri where Active=1 Order by Ad"));
    QList<MusteriKaydi> liste;
    while (q.next())
        liste.append(musteriOku(q, vt_.sqliteMi()));
    return liste;
}

std::optional<MusteriKaydi> MusteriDeposu::musteriBul(const QString& ad) const {
    QSqlQuery q =
        vt_.calistir(QStringLiteral("select * From Musteri where Ad=?"), QVariantList{kirp(ad)});
    if (!q.next())
        return std::nullopt;
    return musteriOku(q, vt_.sqliteMi());
}

MusteriDeposu::Kayit MusteriDeposu::musteriKaydet(const MusteriKaydi& girdi) {
    const double fiyat = MusteriDogrulama::birimFiyat(girdi.birimFiyat).value_or(0.0);
    const QVariantList degerler{kirp(girdi.ad), kirp(girdi.adres), kirp(girdi.mail),
                                fiyat,          kirp(girdi.tel),   kirp(girdi.yetkili)};
    const std::optional<MusteriKaydi> var = musteriBul(girdi.ad);
    if (!var) {
        vt_.calistir(QStringLiteral(
                         "Insert into Musteri(Ad,Adres,Vd,BirimFiyat,Tel,Yet) Values(?,?,?,?,?,?)"),
                     degerler);
        return Kayit::Eklendi;
    }
    // A retired customer entered again becomes active in the local file; SQL
    // Server keeps its Active flag as it is.
    vt_.calistir(
        Deyim{
            .sqlite =
                QStringLiteral("Update Musteri set Ad=?,Adres=?,Vd=?,BirimFiyat=?,Tel=?,Yet=?,"
                               "Active=1 where Id=?"),
            .sqlServer = QStringLiteral(" UPDATE dbo.Musteri SET Ad=? , Adres=? , Vd=? , "
                                        "BirimFiyat=?, Tel=? , Yet=? WHERE Id=?"),
            .postgreSql = QStringLiteral("Update Musteri set Ad=?,Adres=?,Vd=?,BirimFiyat=?,Tel=?,"
                                         "Yet=?,Active=1 where Id=?"),
        },
        degerler + QVariantList{var->id});
    return Kayit::Degisti;
}

void MusteriDeposu::musteriyiBirak(const MusteriKaydi& musteri) {
    Islem islem(vt_);
    vt_.calistir(QStringLiteral("Update Musteri Set Active=0 where Id=?"),
                 QVariantList{musteri.id});
    vt_.calistir(QStringLiteral("DELETE FROM Desen WHERE MusteriAd=?"),
                 QVariantList{kirp(musteri.ad)});
    islem.commit();
}

QList<DesenKaydi> MusteriDeposu::desenListesi(const QString& sql,
                                              const QVariantList& degerler) const {
    QSqlQuery q = vt_.calistir(sql, degerler);
    QList<DesenKaydi> liste;
    while (q.next())
        liste.append(desenOku(q));
    return liste;
}

QList<DesenKaydi> MusteriDeposu::desenler() const {
    const QString sql = QStringLiteral("select * From Desen");
    return desenListesi(sql, {});
}

QList<DesenKaydi> MusteriDeposu::desenler(const QString& musteriAd) const {
    const QString sql = QStringLiteral("select * from Desen where MusteriAd=?");
    return desenListesi(sql, {kirp(musteriAd)});
}

QList<DesenKaydi> MusteriDeposu::desenler(const QString& musteriAd, const QString& kod) const {
    const QString sql = QStringLiteral("select * From Desen where MusteriAd=? and Kod=?");
    return desenListesi(sql, {kirp(musteriAd), kirp(kod)});
}

std::optional<DesenKaydi> MusteriDeposu::desenBul(const QString& musteriAd,
                                                  const QString& kod) const {
    const QList<DesenKaydi> bulunan = desenler(musteriAd, kod);
    if (bulunan.isEmpty())
        return std::nullopt;
    return bulunan.first();
}

MusteriDeposu::Kayit MusteriDeposu::desenKaydet(const DesenKaydi& girdi) {
    const QVariantList degerler{kirp(girdi.musteriAd), kirp(girdi.kod), kirp(girdi.desenAd),
                                kirp(girdi.varyant)};
    const std::optional<DesenKaydi> var = desenBul(girdi.musteriAd, girdi.kod);
    if (!var) {
        vt_.calistir(
            QStringLiteral("Insert into Desen(MusteriAd,Kod,DesenAd,Varyant) Values(?,?,?,?)"),
            degerler);
        return Kayit::Eklendi;
    }
    vt_.calistir(
        Deyim{
            .sqlite =
                QStringLiteral("Update Desen set MusteriAd=?,Kod=?,DesenAd=?,Varyant=? where Id=?"),
            .sqlServer = QStringLiteral(
                " UPDATE dbo.Desen SET MusteriAd=? , Kod=? , DesenAd=? , Varyant=? WHERE Id=?"),
            .postgreSql =
                QStringLiteral("Update Desen set MusteriAd=?,Kod=?,DesenAd=?,Varyant=? where Id=?"),
        },
        degerler + QVariantList{var->id});
    return Kayit::Degisti;
}

void MusteriDeposu::desenSil(qint64 id) {
    vt_.calistir(QStringLiteral("DELETE FROM Desen WHERE Id=?"), QVariantList{id});
}
