#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The connection of PostgreSQL mode: one service of a libpq service file in
// the program folder, so that psql and an administrator's tools read the same
// file ("psql service=KuponTakip" with PGSERVICEFILE naming it):
//     [KuponTakip]
//     host=db.fabrika.local
//     port=5432
//     dbname=kupontakip
//     user=istasyon
// The password is never in it: libpq reads it from its password file beside
// it (mode 0600), or the station asks once and keeps it in memory.
class PgServisDosyasi {
public:
    // <program folder>/pg_service.conf and <program folder>/pgpass
    static QString servisDosyasi(const QString& programKlasoru);
    static QString sifreDosyasi(const QString& programKlasoru);

    // The section named servis (the program name), compared without regard to case.
    static PgServisDosyasi oku(const QString& yol, const QString& servis);

    // Empty when the file gave a connection: a database and a user at least.
    const QString& hata() const { return hata_; }
    bool gecerliMi() const { return hata_.isEmpty(); }
    QString deger(const QString& anahtar) const;

    // libpq's connection options of the service; the password file when it
    // exists (refused when others may read it, as libpq refuses it), and a
    // password typed by the operator, which goes nowhere else.
    QString baglantiSecenekleri(const QString& sifreDosyasi = {}, const QString& sifre = {},
                                QString* hata = nullptr) const;
    // A value as libpq wants it: quoted, with \ and ' escaped.
    static QString pgDegeri(const QString& deger);
    // What a failed connection means, in the operator's words.
    static QString baglantiHatasiNedeni(const QString& surucuHatasi);

private:
    QString hata_;
    QList<QPair<QString, QString>> ayarlar_;
};
