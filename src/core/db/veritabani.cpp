#include "veritabani.h"

#include "core/util/hatalog.h"
#include "islem.h"
#include "sema.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <algorithm>
#include <sqlext.h>
#include <utility>

namespace {

constexpr int kMesgulBeklemeMs = 5000;
// A server that is not there must not hold the start up for long.
constexpr int kGirisZamanAsimiSn = 5;

QString yeniBaglantiAdi() {
    static QAtomicInteger<int> sayac;
    return QStringLiteral("kt_veritabani_%1").arg(sayac.fetchAndAddRelaxed(1));
}

// The journal's header is written with its magic number only when the
// journal is synced; before that SQLite does not count it as hot.
bool senkronluGunluk(const QString& gunluk) {
    static constexpr char Sihir[] = {'\xd9', '\xd5', '\x05', '\xf9',
                                     '\x20', '\xa1', '\x63', '\xd7'};
    QFile f(gunluk);
    return f.open(QIODevice::ReadOnly) &&
           f.read(sizeof(Sihir)) == QByteArray::fromRawData(Sihir, sizeof(Sihir));
}

QString hataMetni(const QSqlError& h) {
    const QString metin = h.text().trimmed();
    return metin.isEmpty() ? QStringLiteral("unknown database error") : metin;
}

void hataVer(QString* hedef, const QString& metin) {
    if (hedef)
        *hedef = metin;
}

// Sets the connection's busy timeout for a while: a test of the lock that
// must not hold the station up.
class MesgulBeklemesi {
public:
    MesgulBeklemesi(const Veritabani& vt, int ms) : vt_(vt), degisti_(ms != kMesgulBeklemeMs) {
        if (degisti_)
            vt_.calistir(QStringLiteral("PRAGMA busy_timeout=%1").arg(ms));
    }
    ~MesgulBeklemesi() {
        if (!degisti_)
            return;
        try {
            vt_.calistir(QStringLiteral("PRAGMA busy_timeout=%1").arg(kMesgulBeklemeMs));
        } catch (const VeritabaniHatasi& e) {
            qWarning("busy timeout not restored: %s", e.what());
        }
    }
    MesgulBeklemesi(const MesgulBeklemesi&) = delete;
    MesgulBeklemesi& operator=(const MesgulBeklemesi&) = delete;

private:
    const Veritabani& vt_;
    bool degisti_;
};

} // namespace

// SQLite result codes and SQL Server error numbers of the kinds the operator
// is told about. Qt's SQLite driver gives extended result codes (the primary
// code in the low byte) and marks every failed step as a connection error, so
// only the server's mark is believed.

// PostgreSQL names the kind in its SQLSTATE, which Qt's driver gives as the
// native code; a connection the server dropped gives none.
VeritabaniHatasi::Tur postgreSqlHataTuru(const QSqlError& h) {
    using Tur = VeritabaniHatasi::Tur;
    const QString durum = h.nativeErrorCode().trimmed();
    if (durum == QLatin1String("57014")) // query_canceled: statement_timeout ran out
        return Tur::ZamanAsimi;
    // serialization_failure, deadlock_detected, lock_not_available
    if (durum == QLatin1String("40001") || durum == QLatin1String("40P01") ||
        durum == QLatin1String("55P03"))
        return Tur::Mesgul;
    if (durum.startsWith(QLatin1String("23"))) // integrity constraint violation
        return Tur::Kisit;
    // connection exception, and the server shutting down or starting
    if (durum.startsWith(QLatin1String("08")) || durum.startsWith(QLatin1String("57P")) ||
        h.type() == QSqlError::ConnectionError || (durum.isEmpty() && h.isValid()))
        return Tur::Baglanti;
    return Tur::Diger;
}

VeritabaniHatasi::Tur Veritabani::hataTuru(const QSqlError& h, Lehce lehce,
                                           const QString& sqlDurumu) {
    using Tur = VeritabaniHatasi::Tur;
    if (lehce == Lehce::PostgreSql)
        return postgreSqlHataTuru(h);
    const bool sqlite = lehce == Lehce::SQLite;
    if (!sqlite && sqlDurumu == OdbcDeyimi::ZamanAsimiDurumu)
        return Tur::ZamanAsimi;
    bool sayi = false;
    const int kod = h.nativeErrorCode().trimmed().toInt(&sayi);
    if (sqlite) {
        constexpr int Busy = 5, Locked = 6, Constraint = 19, PrimaryKey = 1555, Unique = 2067;
        if (sayi && ((kod & 0xff) == Busy || (kod & 0xff) == Locked))
            return Tur::Mesgul;
        if (sayi && (kod == Constraint || kod == PrimaryKey || kod == Unique))
            return Tur::Kisit;
        return Tur::Diger;
    }
    constexpr int Kilitlenme = 1205, KilitZamanAsimi = 1222;
    constexpr int Benzersiz = 2601, BirincilAnahtar = 2627;
    if (sayi && (kod == Kilitlenme || kod == KilitZamanAsimi))
        return Tur::Mesgul;
    if (sayi && (kod == Benzersiz || kod == BirincilAnahtar))
        return Tur::Kisit;
    if (h.type() == QSqlError::ConnectionError)
        return Tur::Baglanti;
    return Tur::Diger;
}

QList<OdbcDeyimi::Ozellik> Veritabani::deyimOzellikleri(Lehce lehce, int zamanAsimiSn) {
    if (lehce != Lehce::SqlServer)
        return {}; // SQLite waits by its busy timeout, PostgreSQL by statement_timeout
    return {{SQL_ATTR_QUERY_TIMEOUT, quintptr(std::max(zamanAsimiSn, 0))}};
}

Veritabani::Veritabani() : baglantiAdi_(yeniBaglantiAdi()) {}

Veritabani::~Veritabani() {
    kapat();
}

bool Veritabani::sqliteAc(const QString& dosyaYolu, QString* hata) {
    kapat();
    lehce_ = Lehce::SQLite;
    // An empty file is what a failed first start or a "touch" leaves: no database yet.
    const bool yeni = QFileInfo(dosyaYolu).size() == 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), baglantiAdi_);
        db.setDatabaseName(dosyaYolu);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kMesgulBeklemeMs));
        if (!db.open()) {
            hataVer(hata, hataMetni(db.lastError()));
            kapat();
            return false;
        }
    }
    try {
        // The journal file tells other stations that a write is going on, and
        // WAL does not work on network folders: keep the rollback journal.
        calistir(QStringLiteral("PRAGMA journal_mode=DELETE"));
        calistir(QStringLiteral("PRAGMA busy_timeout=%1").arg(kMesgulBeklemeMs));
        if (yeni)
            tablolariOlustur();
        else
            indeksleriTamamla();
    } catch (const VeritabaniHatasi& e) {
        hataVer(hata, QString::fromUtf8(e.what()));
        kapat();
        // Leave no half-made file behind, so the next start creates it again.
        if (yeni && QFileInfo(dosyaYolu).size() == 0)
            QFile::remove(dosyaYolu);
        return false;
    }
    return true;
}

Veritabani::KalmisGunluk Veritabani::kalmisGunluguSil(KilitBekleme bekleme) const {
    if (!sqliteMi())
        return KalmisGunluk::Yok;
    const QString gunluk = baglanti().databaseName() + QStringLiteral("-journal");
    if (!QFile::exists(gunluk))
        return KalmisGunluk::Yok;
    const bool senkronlu = senkronluGunluk(gunluk);
    KalmisGunluk sonuc = KalmisGunluk::Kaldi;
    try {
        const MesgulBeklemesi b(*this, bekleme == KilitBekleme::Bekle ? kMesgulBeklemeMs : 0);
        Islem kilit(*this, Islem::Kip::YazmaKilidi);
        if (!QFile::exists(gunluk))
            sonuc = senkronlu ? KalmisGunluk::GeriAlindi : KalmisGunluk::Yok;
        else if (QFile::remove(gunluk))
            sonuc = KalmisGunluk::Silindi;
        kilit.commit();
    } catch (const VeritabaniHatasi&) {
        return KalmisGunluk::Kaldi;
    }
    if (sonuc == KalmisGunluk::GeriAlindi)
        kt::HataLogla(QStringLiteral("Kalmış günlük dosyası geri alındı: ") + gunluk);
    else if (sonuc == KalmisGunluk::Silindi)
        kt::HataLogla(QStringLiteral("Kalmış günlük dosyası silindi: ") + gunluk);
    return sonuc;
}

void Veritabani::tablolariOlustur() {
    Islem islem(*this);
    const QList<Sema::Tablo> tablolar = Sema::tablolar();
    for (const Sema::Tablo& t : tablolar)
        calistir(t.komut);
    const QList<Sema::Tablo> ekTablolar = Sema::ekTablolar();
    for (const Sema::Tablo& t : ekTablolar)
        calistir(t.komut);
    const QList<Sema::Indeks> indeksler = Sema::indeksler();
    for (const Sema::Indeks& i : indeksler)
        calistir(i.komut());
    islem.commit();
}

void Veritabani::indeksleriTamamla() {
    const auto yaz = [this](const QStringList& komutlar) {
        if (komutlar.isEmpty())
            return; // nothing to write: no lock, no journal for other stations to wait on
        // The write lock from the start waits for another station's write; a
        // deferred transaction could fail at once when it upgrades its read lock.
        Islem islem(*this, Islem::Kip::YazmaKilidi);
        for (const QString& k : komutlar)
            calistir(k);
        islem.commit();
    };
    try {
        // The added tables first: some of the indexes are on them.
        yaz(eksikTablolar());
        yaz(eksikIndeksler());
    } catch (const VeritabaniHatasi& e) {
        // A read-only file is read without them, a locked one gets them at
        // the next start.
        qWarning("tables or indexes not created: %s", e.what());
    }
}

QStringList Veritabani::eksikTablolar() const {
    QSet<QString> var;
    QSqlQuery q = calistir(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"));
    while (q.next())
        var.insert(q.value(0).toString().toLower());
    QStringList komutlar;
    const QList<Sema::Tablo> tablolar = Sema::ekTablolar();
    for (const Sema::Tablo& t : tablolar)
        if (!var.contains(t.ad.toLower()))
            komutlar << t.komut;
    return komutlar;
}

QStringList Veritabani::eksikIndeksler() const {
    QSet<QString> var;
    QSqlQuery q = calistir(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'"));
    while (q.next())
        var.insert(q.value(0).toString().toLower());
    QHash<QString, QSet<QString>> sutunlar; // table -> its columns, lower case
    QStringList komutlar;
    const QList<Sema::Indeks> indeksler = Sema::indeksler();
    for (const Sema::Indeks& i : indeksler) {
        if (var.contains(i.ad.toLower()))
            continue;
        if (!sutunlar.contains(i.tablo)) {
            QSet<QString>& s = sutunlar[i.tablo];
            QSqlQuery t =
                calistir(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {i.tablo});
            while (t.next())
                s.insert(t.value(0).toString().toLower());
        }
        // A file of an older layout keeps its tables as they are: an index whose
        // table or column is missing is left out.
        const QSet<QString>& s = sutunlar[i.tablo];
        const bool tamam = std::all_of(i.sutunlar.begin(), i.sutunlar.end(),
                                       [&s](const QString& c) { return s.contains(c.toLower()); });
        if (tamam)
            komutlar << i.komut();
    }
    return komutlar;
}

bool Veritabani::sqlServerAc(const QString& odbcBaglantiMetni, QString* hata) {
    kapat();
    lehce_ = Lehce::SqlServer;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), baglantiAdi_);
    if (!db.isValid()) {
        hataVer(hata, QStringLiteral("the ODBC driver of Qt is not installed"));
        db = QSqlDatabase();
        kapat();
        return false;
    }
    db.setDatabaseName(odbcBaglantiMetni);
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                             .arg(kGirisZamanAsimiSn));
    if (!db.open()) {
        hataVer(hata, hataMetni(db.lastError()));
        db = QSqlDatabase();
        kapat();
        return false;
    }
    return true;
}

bool Veritabani::postgreSqlAc(const QString& baglantiSecenekleri, QString* hata) {
    kapat();
    lehce_ = Lehce::PostgreSql;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), baglantiAdi_);
    if (!db.isValid()) {
        hataVer(hata, QStringLiteral("the PostgreSQL driver of Qt is not installed"));
        db = QSqlDatabase();
        kapat();
        return false;
    }
    db.setConnectOptions(baglantiSecenekleri +
                         QStringLiteral(" connect_timeout=%1").arg(kGirisZamanAsimiSn));
    if (!db.open()) {
        hataVer(hata, hataMetni(db.lastError()));
        db = QSqlDatabase();
        kapat();
        return false;
    }
    try {
        oturumuHazirla();
        const QStringList eksik = eksikSunucuSutunlari();
        if (!eksik.isEmpty()) {
            hataVer(hata, QStringLiteral("Sunucu veritabanında tablo ya da sütun eksik "
                                         "(tools/postgresql/schema.sql çalıştırılmalı): ") +
                              eksik.join(QStringLiteral(", ")));
            db = QSqlDatabase();
            kapat();
            return false;
        }
    } catch (const VeritabaniHatasi& e) {
        hataVer(hata, QString::fromUtf8(e.what()));
        db = QSqlDatabase();
        kapat();
        return false;
    }
    return true;
}

QStringList Veritabani::eksikSunucuSutunlari() const {
    // Names are compared without regard to case: the server folds unquoted ones.
    QHash<QString, QSet<QString>> var;
    QSqlQuery q = calistir(QStringLiteral("SELECT lower(table_name), lower(column_name) FROM "
                                          "information_schema.columns WHERE table_schema = "
                                          "current_schema()"));
    while (q.next())
        var[q.value(0).toString()].insert(q.value(1).toString());
    QStringList eksik;
    const QMap<QString, QStringList> gerekli = Sema::sutunlar();
    for (auto it = gerekli.cbegin(); it != gerekli.cend(); ++it) {
        const auto tablo = var.constFind(it.key().toLower());
        if (tablo == var.cend()) {
            eksik << it.key();
            continue;
        }
        for (const QString& sutun : it.value()) {
            if (!tablo->contains(sutun.toLower()))
                eksik << it.key() + u'.' + sutun;
        }
    }
    return eksik;
}

void Veritabani::oturumuHazirla() const {
    if (lehce_ != Lehce::PostgreSql)
        return;
    // SET cannot be prepared; set_config is its bound form (milliseconds).
    calistirMetin(QStringLiteral("SELECT set_config('statement_timeout', ?, false)"),
                  {QString::number(qint64(std::max(sorguZamanAsimiSn_, 0)) * 1000)});
}

void Veritabani::setSorguZamanAsimiSn(int saniye) {
    sorguZamanAsimiSn_ = saniye;
    if (acikMi())
        oturumuHazirla();
}

bool Veritabani::yenidenBaglan() const {
    QSqlDatabase db = baglanti();
    db.close();
    if (!db.open())
        return false;
    try {
        oturumuHazirla();
    } catch (const VeritabaniHatasi&) {
        return false;
    }
    kt::HataLogla(QStringLiteral("PostgreSQL bağlantısı yeniden kuruldu"));
    return true;
}

VeritabaniHatasi Veritabani::hatasi(const QSqlError& hata, const QString& sqlDurumu) const {
    return VeritabaniHatasi(hataMetni(hata).toStdString(), hataTuru(hata, lehce_, sqlDurumu));
}

void Veritabani::kapat() {
    if (!QSqlDatabase::contains(baglantiAdi_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(baglantiAdi_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(baglantiAdi_);
}

bool Veritabani::acikMi() const {
    return QSqlDatabase::contains(baglantiAdi_) && baglanti().isOpen();
}

QSqlDatabase Veritabani::baglanti() const {
    return QSqlDatabase::database(baglantiAdi_, false);
}

const QString& Veritabani::metni(const Deyim& deyim) const {
    switch (lehce_) {
    case Lehce::SqlServer:
        return deyim.sqlServer;
    case Lehce::PostgreSql:
        return deyim.postgreSql;
    case Lehce::SQLite:
        break;
    }
    return deyim.sqlite;
}

QSqlQuery Veritabani::calistir(const Deyim& deyim, const QVariantList& degerler) const {
    return calistir(metni(deyim), degerler);
}

QSqlQuery Veritabani::calistir(const QString& hepsiIcin, const QVariantList& degerler) const {
    if (lehce_ != Lehce::PostgreSql || acikIslem_ > 0)
        return calistirMetin(hepsiIcin, degerler);
    // The server was restarted or the network dropped: one new connection,
    // then the statement; a second failure goes to the caller. The driver
    // closes a connection it found dropped, so that one is opened first.
    if (!acikMi()) {
        if (!kopanBaglantiyiAc())
            throw VeritabaniHatasi("the connection to the server was lost and could not be "
                                   "opened again",
                                   VeritabaniHatasi::Tur::Baglanti);
        return calistirMetin(hepsiIcin, degerler);
    }
    try {
        return calistirMetin(hepsiIcin, degerler);
    } catch (const VeritabaniHatasi& e) {
        if (e.tur() != VeritabaniHatasi::Tur::Baglanti || !yenidenBaglan())
            throw;
    }
    return calistirMetin(hepsiIcin, degerler);
}

bool Veritabani::kopanBaglantiyiAc() const {
    return lehce_ == Lehce::PostgreSql && QSqlDatabase::contains(baglantiAdi_) && yenidenBaglan();
}

QSqlQuery Veritabani::calistirMetin(const QString& metin, const QVariantList& degerler) const {
    if (!acikMi())
        throw VeritabaniHatasi("the database is not open", VeritabaniHatasi::Tur::Baglanti);
    QSqlQuery sorgu(baglanti());
    // Every caller reads its rows once, in order: SQLite then hands each row
    // over without the driver keeping a copy of all rows read so far.
    sorgu.setForwardOnly(sqliteMi());
    if (!sorgu.prepare(metin))
        throw hatasi(sorgu.lastError());
    const bool odbc = lehce_ == Lehce::SqlServer;
    if (odbc && !OdbcDeyimi::uygula(sorgu, deyimOzellikleri(lehce_, sorguZamanAsimiSn_))) {
        static bool bildirildi = false;
        if (!std::exchange(bildirildi, true))
            qWarning("the ODBC driver refused the query timeout: statements may wait for ever");
    }
    for (const QVariant& d : degerler)
        sorgu.addBindValue(d);
    if (!sorgu.exec())
        throw hatasi(sorgu.lastError(), odbc ? OdbcDeyimi::sqlDurumu(sorgu) : QString());
    return sorgu;
}
