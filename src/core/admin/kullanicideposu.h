#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

class Veritabani;

// Rights P0..P4 in column order: Admin, Planlama, Sevkiyat, Raporlama, Metre Makina.
using Yetkiler = std::array<bool, 5>;

struct Kullanici {
    qint64 id = 0;
    QString ad;
    Yetkiler yetkiler{};
};

// Every statement on the users table `Yava`, in both dialects, values bound.
// User names are taken without leading and trailing blanks: " Ali" is "Ali".
// SQLite mode keeps a salted hash in `Kod`; SQL Server mode keeps the server's
// SHA-1 of the password, as existing server databases hold it.
//
// SQLite mode with the installation's login key: `Etiket` holds the keyed
// look-up tag of the password (SifreOzeti::aramaEtiketi), so that finding a
// user by password verifies the one hash whose tag matches instead of every
// user's. Rows without a tag of this key (older rows, rows written under
// another station's key, or without a key) are tried one by one as before and
// get the tag when their password is found.
class KullaniciDeposu {
public:
    enum class KayitSonucu {
        Eksik,
        YetkiYok,
        SifreKullanimda,
        AdKullanimda, // the name exists and overwriting it was not asked for
        SonAdmin,     // it would take the Admin right from the last user holding it
        Eklendi,
        Guncellendi,
    };
    enum class SifreSonucu { Bos, Kullanimda, Degisti };
    enum class SilSonucu { Yok, SonAdmin, Silindi };
    enum class YetkiSonucu { YetkiYok, SonAdmin, Degisti };

    // The longest password any box takes: what one box accepts, the login
    // box must accept too.
    static constexpr int kSifreEnCok = 12;

    // girisAnahtari: the key of [Yonetim] GirisAnahtari (SifreOzeti::anahtarCoz);
    // empty: no tags are written and every row is tried.
    explicit KullaniciDeposu(Veritabani& vt, QByteArray girisAnahtari = {});

    // SQLite mode: creates `Yava` in an older file that lacks it, and its tag column.
    void tabloyuHazirla() const;
    // All users by name.
    QList<Kullanici> liste() const;
    bool kullaniciVarMi() const;
    // The user whose password this is (already trimmed by the caller). In SQLite
    // mode an older clear `Kod` matches once and is replaced by its hash.
    std::optional<Kullanici> sifreyleBul(const QString& sifre) const;
    // Whether another user (any user when haric is empty) already has this password.
    bool sifreKullanimda(const QString& sifre, const QString& haric = {}) const;

    // Adds the user, or, when varsaGuncelle, gives an existing user of that
    // name the password and rights (AdKullanimda otherwise). A password in
    // use is refused before any statement writes. Nobody takes the Admin
    // right from the last user who has it.
    KayitSonucu kaydet(const QString& ad, const QString& sifre, const Yetkiler& yetkiler,
                       bool varsaGuncelle = false) const;
    // Removes the user of that name, unless it is the last Admin.
    SilSonucu sil(const QString& ad) const;
    SifreSonucu sifreDegistir(const QString& ad, const QString& yeniSifre) const;
    std::optional<Yetkiler> yetkiler(const QString& ad) const;
    // Nothing written when no right is given or the last Admin would lose it.
    YetkiSonucu yetkiDegistir(const QString& ad, const Yetkiler& yetkiler) const;

    // Whether at least one right is given: a user without rights is refused.
    static bool yetkiVarMi(const Yetkiler& yetkiler);
    // Why the first user's entries cannot be taken; empty when they can.
    static QString ilkKullaniciHatasi(const QString& ad, const QString& sifre,
                                      const QString& tekrar);

private:
    // SQLite mode: the rows that may hold this password: those whose tag
    // matches, then those without a tag of this key. Each row's Id, Ad, Kod.
    struct Aday {
        Kullanici kullanici;
        QString kod;
        bool etiketli = false;
    };
    QList<Aday> adaylar(const QString& sifre) const;
    // A row's password matched: older clear codes become hashes, and the row
    // gets this key's tag.
    void eslesti(const Aday& a, const QString& sifre) const;
    // The tag to store with a password; NULL without a key.
    QVariant etiketDegeri(const QString& sifre) const;
    // The insert (no id) or the update of the row with that id.
    void yaz(const QString& ad, const QString& sifre, const Yetkiler& y, const QVariant& id) const;
    // Whether the user of that (trimmed) name is the only one with the Admin right.
    bool sonAdminMi(const QString& ad) const;

    Veritabani& vt_;
    QByteArray anahtar_;
    mutable bool tabloHazir_ = false;
};
