#include "testortam.h"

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
