#pragma once

#include <QString>
#include <QStringList>

class Veritabani;

// The PostgreSQL server the database tests also run against: a private server
// whose socket folder KUPONTAKIP_PG_DIR names (tools/test.sh starts one, and
// so does tools/postgresql/private-server.sh for a developer). Without it
// those tests skip and say why. With it each test program works in a
// database of its own, made by our scripts (tools/postgresql) before the
// first test and dropped after the last.
namespace PostgreSqlOrtami {

QString klasor();
inline constexpr char kAtlamaNedeni[] =
    "KUPONTAKIP_PG_DIR names no PostgreSQL socket folder: PostgreSQL tests skipped "
    "(tools/test.sh starts a private server; so does tools/postgresql/private-server.sh start)";
// libpq's options for a database of the private server (or of another
// server whose socket folder is given).
QString baglantiSecenekleri(const QString& veritabani, const QString& soketKlasoru = klasor());
// Runs our scripts (schema.sql, indexes.sql) on the database the options name.
bool betikleriCalistir(const QString& secenekler, QString* hata);
// tools/postgresql/private-server.sh with its arguments; false with its
// error output in hata. cikti: what it printed (the folder of a new server).
bool OzelSunucu(const QStringList& argumanlar, QString* hata, QString* cikti = nullptr);
// Opens vt on the program's database, emptied of every row (the identities
// start again at 1) when bosalt; false with the reason in hata.
bool ac(Veritabani& vt, QString* hata, bool bosalt = true);
// The name of the program's database.
QString veritabaniAdi();

} // namespace PostgreSqlOrtami
