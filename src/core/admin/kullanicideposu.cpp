#include "kullanicideposu.h"

#include "core/db/islem.h"
#include "core/db/sema.h"
#include "core/db/veritabani.h"
#include "sifreozeti.h"

#include <QSqlRecord>
#include <QVariant>
#include <algorithm>

namespace {

// The server hashes the password's single-byte text, as older clients sent it
// in a literal; a bound value arrives as NVARCHAR and would hash differently.
const QString kSunucuOzeti = QStringLiteral("HASHBYTES('SHA1',CAST(? AS VARCHAR(100)))");

// SQL Server keeps the server's hash, which existing server databases hold;
// SQLite and PostgreSQL keep the program's salted, slow hash.
bool sunucuOzetiMi(const Veritabani& vt) {
    return vt.lehce() == Veritabani::Lehce::SqlServer;
}

QString bit(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// A stored hash, or an older clear code (never an empty one).
bool sifreUyar(const QString& sifre, const QString& kod) {
    if (SifreOzeti::ozetMi(kod))
        return SifreOzeti::dogrula(sifre, kod);
    return !kod.isEmpty() && kod == sifre;
}

Kullanici satirdan(const QSqlQuery& q) {
    const QSqlRecord r = q.record();
    Kullanici k;
    k.id = q.value(r.indexOf(QStringLiteral("Id"))).toLongLong();
    k.ad = q.value(r.indexOf(QStringLiteral("Ad"))).toString();
    for (int i = 0; i < 5; ++i)
        k.yetkiler[i] = q.value(r.indexOf(QStringLiteral("P%1").arg(i))).toBool();
    return k;
}

} // namespace

KullaniciDeposu::KullaniciDeposu(Veritabani& vt, QByteArray girisAnahtari)
    : vt_(vt), anahtar_(std::move(girisAnahtari)) {}

void KullaniciDeposu::tabloyuHazirla() const {
    if (!vt_.sqliteMi() || tabloHazir_)
        return;
    vt_.calistir(Sema::yavaTablosu());
    // Files made before the tag column get it; their rows start untagged.
    bool etiketVar = false;
    QSqlQuery q = vt_.calistir(QStringLiteral("PRAGMA table_info(Yava)"));
    while (q.next())
        etiketVar = etiketVar || q.value(1).toString() == QLatin1String("Etiket");
    if (!etiketVar)
        vt_.calistir(QStringLiteral("ALTER TABLE Yava ADD COLUMN Etiket NVARCHAR(60)"));
    tabloHazir_ = true;
}

QList<KullaniciDeposu::Aday> KullaniciDeposu::adaylar(const QString& sifre) const {
    tabloyuHazirla();
    QList<Aday> l;
    const auto ekle = [&l](QSqlQuery& q, bool etiketli) {
        const int kodSutunu = q.record().indexOf(QStringLiteral("Kod"));
        while (q.next())
            l.append({satirdan(q), q.value(kodSutunu).toString(), etiketli});
    };
    const QString etiket = SifreOzeti::aramaEtiketi(sifre, anahtar_);
    if (etiket.isEmpty()) {
        QSqlQuery q = vt_.calistir(QStringLiteral("Select * from Yava ORDER BY Id"));
        ekle(q, false);
        return l;
    }
    QSqlQuery esit =
        vt_.calistir(QStringLiteral("Select * from Yava where Etiket=? ORDER BY Id"), {etiket});
    ekle(esit, true);
    // substr, not LIKE: the key id is hex, but a pattern is still no place for a value.
    const QString kimlik = SifreOzeti::anahtarKimligi(anahtar_);
    QSqlQuery etiketsiz = vt_.calistir(
        QStringLiteral("Select * from Yava where Etiket IS NULL OR substr(Etiket,1,?)<>? "
                       "ORDER BY Id"),
        {kimlik.size(), kimlik});
    ekle(etiketsiz, false);
    return l;
}

QVariant KullaniciDeposu::etiketDegeri(const QString& sifre) const {
    const QString etiket = SifreOzeti::aramaEtiketi(sifre, anahtar_);
    return etiket.isEmpty() ? QVariant() : QVariant(etiket);
}

void KullaniciDeposu::eslesti(const Aday& a, const QString& sifre) const {
    const bool ozet = SifreOzeti::ozetMi(a.kod);
    if (ozet && (a.etiketli || anahtar_.isEmpty()))
        return;
    vt_.calistir(QStringLiteral("UPDATE Yava SET Kod=? , Etiket=? WHERE Id=?"),
                 QVariantList{ozet ? a.kod : SifreOzeti::olustur(sifre), etiketDegeri(sifre),
                              a.kullanici.id});
}

QList<Kullanici> KullaniciDeposu::liste() const {
    tabloyuHazirla();
    QSqlQuery q = vt_.calistir(QStringLiteral("Select * from Yava ORDER BY Ad"));
    QList<Kullanici> sonuc;
    while (q.next())
        sonuc.append(satirdan(q));
    return sonuc;
}

bool KullaniciDeposu::kullaniciVarMi() const {
    tabloyuHazirla();
    QSqlQuery q = vt_.calistir(QStringLiteral("Select count(*) from Yava"));
    return q.next() && q.value(0).toLongLong() > 0;
}

std::optional<Kullanici> KullaniciDeposu::sifreyleBul(const QString& sifre) const {
    if (sunucuOzetiMi(vt_)) {
        QSqlQuery q = vt_.calistir(QStringLiteral("Select * from Yava where Kod=") + kSunucuOzeti,
                                   QVariantList{sifre});
        if (q.next())
            return satirdan(q);
        return std::nullopt;
    }
    // Each row has its own salt: only the tag narrows the rows worth a slow check.
    for (const Aday& a : adaylar(sifre)) {
        if (!sifreUyar(sifre, a.kod))
            continue;
        eslesti(a, sifre);
        return a.kullanici;
    }
    return std::nullopt;
}

bool KullaniciDeposu::sifreKullanimda(const QString& sifre, const QString& haric) const {
    if (sunucuOzetiMi(vt_)) {
        QString komut = QStringLiteral("Select * from Yava where Kod=") + kSunucuOzeti;
        QVariantList degerler{sifre};
        if (!haric.isEmpty()) {
            komut += QStringLiteral(" AND Ad<>?");
            degerler.append(haric);
        }
        return vt_.calistir(komut, degerler).next();
    }
    for (const Aday& a : adaylar(sifre)) {
        if (!haric.isEmpty() && a.kullanici.ad == haric)
            continue;
        if (sifreUyar(sifre, a.kod))
            return true;
    }
    return false;
}

bool KullaniciDeposu::sonAdminMi(const QString& ad) const {
    const QList<Kullanici> l = liste();
    const auto admin = [](const Kullanici& k) { return k.yetkiler[0]; };
    const auto bu = std::find_if(l.begin(), l.end(), [&](const Kullanici& k) {
        return k.ad.trimmed() == ad && k.yetkiler[0];
    });
    return bu != l.end() && std::count_if(l.begin(), l.end(), admin) == 1;
}

KullaniciDeposu::KayitSonucu KullaniciDeposu::kaydet(const QString& adKutusu,
                                                     const QString& sifreKutusu, const Yetkiler& y,
                                                     bool varsaGuncelle) const {
    const QString ad = adKutusu.trimmed();
    const QString sifre = sifreKutusu.trimmed();
    if (ad.isEmpty() || sifre.isEmpty())
        return KayitSonucu::Eksik;
    if (!yetkiVarMi(y))
        return KayitSonucu::YetkiYok;
    tabloyuHazirla();
    // The checks and the write under one lock: two settings screens must not
    // each take away one of the last two Admins.
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    if (sifreKullanimda(sifre))
        return KayitSonucu::SifreKullanimda;

    QSqlQuery bul =
        vt_.calistir(QStringLiteral("select Id From Yava where Ad=?"), QVariantList{ad});
    const bool var = bul.next();
    if (var && !varsaGuncelle)
        return KayitSonucu::AdKullanimda;
    if (var && !y[0] && sonAdminMi(ad))
        return KayitSonucu::SonAdmin;
    const KayitSonucu sonuc = var ? KayitSonucu::Guncellendi : KayitSonucu::Eklendi;
    yaz(ad, sifre, y, var ? bul.value(0) : QVariant());
    islem.commit();
    return sonuc;
}

void KullaniciDeposu::yaz(const QString& ad, const QString& sifre, const Yetkiler& y,
                          const QVariant& id) const {
    const bool var = id.isValid();
    if (!sunucuOzetiMi(vt_)) {
        QVariantList d{ad,
                       SifreOzeti::olustur(sifre),
                       etiketDegeri(sifre),
                       bit(y[0]),
                       bit(y[1]),
                       bit(y[2]),
                       bit(y[3]),
                       bit(y[4])};
        if (!var) {
            vt_.calistir(QStringLiteral("Insert into Yava(Ad,Kod,Etiket,P0,P1,P2,P3,P4) "
                                        "Values(?,?,?,?,?,?,?,?)"),
                         d);
            return;
        }
        d.append(id);
        vt_.calistir(QStringLiteral(
                         "Update Yava set Ad=?,Kod=?,Etiket=?,P0=?,P1=?,P2=?,P3=?,P4=? where Id=?"),
                     d);
        return;
    }
    if (!var) {
        vt_.calistir(
            QStringLiteral(" INSERT INTO Yava ( Ad,Kod,P0,P1,P2,P3,P4 ) VALUES (? , ") +
                kSunucuOzeti + QStringLiteral(" , ? , ? , ? , ? , ? )"),
            QVariantList{ad, sifre, bit(y[0]), bit(y[1]), bit(y[2]), bit(y[3]), bit(y[4])});
        return;
    }
    vt_.calistir(QStringLiteral(" UPDATE Yava SET Kod=") + kSunucuOzeti +
                     QStringLiteral(" , P0=? , P1=? , P2=? , P4=? , P3=?  WHERE Ad=?"),
                 QVariantList{sifre, bit(y[0]), bit(y[1]), bit(y[2]), bit(y[4]), bit(y[3]), ad});
}

KullaniciDeposu::SilSonucu KullaniciDeposu::sil(const QString& adKutusu) const {
    const QString ad = adKutusu.trimmed();
    tabloyuHazirla();
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    QSqlQuery q = vt_.calistir(
        Deyim{.sqlite = QStringLiteral("select Id From Yava where Ad=?"),
              .sqlServer = QStringLiteral("Select Id from Yava Where Ad=? AND Active=1"),
              .postgreSql = QStringLiteral("select Id From Yava where Ad=?")},
        QVariantList{ad});
    if (!q.next())
        return SilSonucu::Yok;
    if (sonAdminMi(ad))
        return SilSonucu::SonAdmin;
    if (!sunucuOzetiMi(vt_))
        vt_.calistir(QStringLiteral("DELETE FROM Yava Where Id=?"), QVariantList{q.value(0)});
    else
        vt_.calistir(QStringLiteral(" DELETE Yava WHERE Ad=?"), QVariantList{ad});
    islem.commit();
    return SilSonucu::Silindi;
}

KullaniciDeposu::SifreSonucu KullaniciDeposu::sifreDegistir(const QString& adKutusu,
                                                            const QString& yeniSifre) const {
    const QString ad = adKutusu.trimmed();
    const QString sifre = yeniSifre.trimmed();
    if (sifre.isEmpty())
        return SifreSonucu::Bos;
    // Salted hashes never collide in the UNIQUE column, so the check is ours.
    if (!sunucuOzetiMi(vt_) && sifreKullanimda(sifre, ad))
        return SifreSonucu::Kullanimda;
    if (!sunucuOzetiMi(vt_))
        vt_.calistir(QStringLiteral(" UPDATE Yava SET Kod=? , Etiket=?  WHERE Ad=?"),
                     QVariantList{SifreOzeti::olustur(sifre), etiketDegeri(sifre), ad});
    else
        vt_.calistir(QStringLiteral(" UPDATE dbo.Yava SET Kod=") + kSunucuOzeti +
                         QStringLiteral(" WHERE Ad=?"),
                     QVariantList{sifre, ad});
    return SifreSonucu::Degisti;
}

std::optional<Yetkiler> KullaniciDeposu::yetkiler(const QString& ad) const {
    QSqlQuery q =
        vt_.calistir(QStringLiteral("Select * from Yava where Ad=?"), QVariantList{ad.trimmed()});
    if (!q.next())
        return std::nullopt;
    return satirdan(q).yetkiler;
}

KullaniciDeposu::YetkiSonucu KullaniciDeposu::yetkiDegistir(const QString& ad,
                                                            const Yetkiler& y) const {
    if (!yetkiVarMi(y))
        return YetkiSonucu::YetkiYok;
    tabloyuHazirla();
    Islem islem(vt_, Islem::Kip::YazmaKilidi);
    if (!y[0] && sonAdminMi(ad.trimmed()))
        return YetkiSonucu::SonAdmin;
    const QString sutunlar = QStringLiteral("SET P0=? , P1=? , P2=? , P3=? , P4=? WHERE Ad=?");
    vt_.calistir(Deyim{.sqlite = QStringLiteral(" UPDATE Yava ") + sutunlar,
                       .sqlServer = QStringLiteral(" UPDATE dbo.Yava ") + sutunlar,
                       .postgreSql = QStringLiteral(" UPDATE Yava ") + sutunlar},
                 QVariantList{bit(y[0]), bit(y[1]), bit(y[2]), bit(y[3]), bit(y[4]), ad.trimmed()});
    islem.commit();
    return YetkiSonucu::Degisti;
}

bool KullaniciDeposu::yetkiVarMi(const Yetkiler& y) {
    return std::any_of(y.begin(), y.end(), [](bool b) { return b; });
}

QString KullaniciDeposu::ilkKullaniciHatasi(const QString& ad, const QString& sifre,
                                            const QString& tekrar) {
    if (ad.trimmed().isEmpty())
        return QStringLiteral("KULLANICI ADI GİRİLMEMİŞ.");
    if (sifre.trimmed().isEmpty())
        return QStringLiteral("Şifre Girilmemış .");
    if (sifre != tekrar)
        return QStringLiteral("ŞİFRELER AYNI DEĞİL.");
    return {};
}
