#include "testortam.h"

#include "postgresqlortami.h"
#include "sqlserverortami.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <stdexcept>

TestProgramKlasoru::TestProgramKlasoru()
    : oncekiDeger_(qgetenv("KUPONTAKIP_DIR")),
      oncekiVardi_(qEnvironmentVariableIsSet("KUPONTAKIP_DIR")) {
    if (!dizin_.isValid())
        throw std::runtime_error("temporary folder could not be made");
    qputenv("KUPONTAKIP_DIR", dizin_.path().toLocal8Bit());
}

TestProgramKlasoru::~TestProgramKlasoru() {
    if (oncekiVardi_)
        qputenv("KUPONTAKIP_DIR", oncekiDeger_);
    else
        qunsetenv("KUPONTAKIP_DIR");
    // Marker files are made read-only; let the folder be removed.
    const QString kok = dizin_.path();
    QDir(kok).removeRecursively();
}

QString DerlenmisProgramKlasoru() {
    return qEnvironmentVariable("KT_TEST_BIN_DIR");
}

void KuyruktakileriTeslimEt() {
    QCoreApplication::sendPostedEvents();
}

QByteArray DosyaIcerigi(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void DosyaYazTest(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("test file could not be written");
    f.write(icerik);
}

QString SqliteIlkDeger(const QString& dosya, const QString& sql) {
    const QString ad = QStringLiteral("ilkdeger");
    QString deger;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ad);
        db.setDatabaseName(dosya);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery q(db);
        if (db.open() && q.exec(sql) && q.next())
            deger = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase(ad);
    return deger;
}

std::string LehceAdi::operator()(const ::testing::TestParamInfo<Veritabani::Lehce>& p) const {
    switch (p.param) {
    case Veritabani::Lehce::SqlServer:
        return "SqlServer";
    case Veritabani::Lehce::PostgreSql:
        return "PostgreSql";
    case Veritabani::Lehce::SQLite:
        break;
    }
    return "SQLite";
}

void TestVeritabaniAc(Veritabani& vt, Veritabani::Lehce lehce, const TestProgramKlasoru& klasor,
                      bool yeniden) {
    QString hata;
    switch (lehce) {
    case Veritabani::Lehce::SQLite:
        ASSERT_TRUE(vt.sqliteAc(klasor.dosya("KuponTakip.db"), &hata)) << hata.toStdString();
        return;
    case Veritabani::Lehce::SqlServer:
        if (SqlServerOrtami::udlYolu().isEmpty())
            GTEST_SKIP() << SqlServerOrtami::kAtlamaNedeni;
        ASSERT_TRUE(SqlServerOrtami::ac(vt, &hata)) << hata.toStdString();
        return;
    case Veritabani::Lehce::PostgreSql:
        if (PostgreSqlOrtami::klasor().isEmpty())
            GTEST_SKIP() << PostgreSqlOrtami::kAtlamaNedeni;
        ASSERT_TRUE(PostgreSqlOrtami::ac(vt, &hata, !yeniden)) << hata.toStdString();
        return;
    }
}

void SurecOrtaminaEkle(QProcessEnvironment& ortam, Veritabani::Lehce lehce) {
    if (lehce == Veritabani::Lehce::PostgreSql)
        ortam.insert(QStringLiteral("KT_PG_SECENEKLER"),
                     PostgreSqlOrtami::baglantiSecenekleri(PostgreSqlOrtami::veritabaniAdi()));
}
