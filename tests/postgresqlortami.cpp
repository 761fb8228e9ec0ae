#include "postgresqlortami.h"

#include "core/db/pgservisdosyasi.h"
#include "core/db/veritabani.h"
#include "kaynakklasoru.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <utility>

namespace {

// A plain connection of the driver, for what comes before the program's
// tables exist (the program refuses a database without them).
class HamBaglanti {
public:
    explicit HamBaglanti(const QString& secenekler)
        : ad_(QStringLiteral("kt_pg_ham_") + QUuid::createUuid().toString(QUuid::Id128)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), ad_);
        db.setConnectOptions(secenekler);
        db.open();
    }
    ~HamBaglanti() {
        QSqlDatabase::database(ad_, false).close();
        QSqlDatabase::removeDatabase(ad_);
    }
    HamBaglanti(const HamBaglanti&) = delete;
    HamBaglanti& operator=(const HamBaglanti&) = delete;

    bool calistir(const QString& komut, QString* hata) const {
        QSqlDatabase db = QSqlDatabase::database(ad_, false);
        if (!db.isOpen()) {
            *hata = db.lastError().text();
            return false;
        }
        QSqlQuery q(db);
        if (q.exec(komut))
            return true;
        *hata = q.lastError().text();
        return false;
    }

private:
    QString ad_;
};

bool sunucudaCalistir(const QString& komut, QString* hata) {
    return HamBaglanti(PostgreSqlOrtami::baglantiSecenekleri(QStringLiteral("postgres")))
        .calistir(komut, hata);
}

bool betikCalistir(const HamBaglanti& vt, const QString& ad, QString* hata) {
    const QString yol = QStringLiteral(KT_PG_BETIK_KLASORU "/") + ad;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        *hata = yol + QStringLiteral(": ") + f.errorString();
        return false;
    }
    // Without bound values the driver sends the whole script at once; the
    // notices of a second run ("already exists, skipping") are not shown.
    if (vt.calistir(QStringLiteral("SET client_min_messages = warning;\n") +
                        QString::fromUtf8(f.readAll()),
                    hata))
        return true;
    *hata = yol + QStringLiteral(": ") + *hata;
    return false;
}

// Made at the first test that asks for it, so that test programs without
// PostgreSQL tests cost the server nothing.
class PgTestVeritabani : public ::testing::Environment {
public:
    void hazirla() {
        if (std::exchange(hazir_, true) || PostgreSqlOrtami::klasor().isEmpty())
            return;
        const QString ad = QStringLiteral("kt_") + QUuid::createUuid().toString(QUuid::Id128);
        if (!sunucudaCalistir(QStringLiteral("CREATE DATABASE %1").arg(ad), &hata_))
            return;
        ad_ = ad;
        // Twice: a second run must find everything in place and change nothing.
        for (int tur = 0; tur < 2 && hata_.isEmpty(); ++tur)
            PostgreSqlOrtami::betikleriCalistir(PostgreSqlOrtami::baglantiSecenekleri(ad_), &hata_);
    }

    void TearDown() override {
        if (ad_.isEmpty())
            return;
        QString hata;
        if (!sunucudaCalistir(QStringLiteral("DROP DATABASE %1 WITH (FORCE)").arg(ad_), &hata))
            ADD_FAILURE() << "test database " << ad_.toStdString()
                          << " not dropped: " << hata.toStdString();
    }

    bool ac(Veritabani& vt, QString* hata, bool bosalt) {
        hazirla();
        if (!hata_.isEmpty() || ad_.isEmpty()) {
            *hata = hata_.isEmpty() ? QStringLiteral("no test database on the server") : hata_;
            return false;
        }
        if (!vt.postgreSqlAc(PostgreSqlOrtami::baglantiSecenekleri(ad_), hata))
            return false;
        if (!bosalt)
            return true;
        QSqlQuery q(vt.baglanti());
        if (q.exec(QStringLiteral("TRUNCATE Temp, Stok, ListData, Yava, Sevk, DetaySevk, "
                                  "Musteri, MCari, Desen, Uretim RESTART IDENTITY")))
            return true;
        *hata = q.lastError().text();
        return false;
    }

    const QString& ad() {
        hazirla();
        return ad_;
    }

private:
    bool hazir_ = false;
    QString ad_;
    QString hata_;
};

PgTestVeritabani* const kPgTestVeritabani = [] {
    auto* v = new PgTestVeritabani;
    ::testing::AddGlobalTestEnvironment(v);
    return v;
}();

} // namespace

namespace PostgreSqlOrtami {

QString klasor() {
    return qEnvironmentVariable("KUPONTAKIP_PG_DIR");
}

QString baglantiSecenekleri(const QString& veritabani, const QString& soketKlasoru) {
    return QStringLiteral("host=%1 user=kupontakip dbname=%2")
        .arg(PgServisDosyasi::pgDegeri(soketKlasoru), PgServisDosyasi::pgDegeri(veritabani));
}

bool betikleriCalistir(const QString& secenekler, QString* hata) {
    const HamBaglanti vt(secenekler);
    for (const char* betik : {"schema.sql", "indexes.sql"}) {
        if (!betikCalistir(vt, QString::fromLatin1(betik), hata))
            return false;
    }
    return true;
}

bool OzelSunucu(const QStringList& argumanlar, QString* hata, QString* cikti) {
    QProcess p;
    p.start(QStringLiteral(KT_PG_BETIK_KLASORU "/private-server.sh"), argumanlar);
    if (!p.waitForFinished(90000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *hata = QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        return false;
    }
    if (cikti)
        *cikti = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return true;
}

bool ac(Veritabani& vt, QString* hata, bool bosalt) {
    return kPgTestVeritabani->ac(vt, hata, bosalt);
}

QString veritabaniAdi() {
    return kPgTestVeritabani->ad();
}

} // namespace PostgreSqlOrtami
