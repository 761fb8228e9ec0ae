#pragma once

// The database of a helper process that stands in for a station: opened
// plainly, as a program that was already running has it, or, with KT_ACILIS
// set, through the program's whole start-up, as after a power cut and a
// restart (the start-up's recovery of what a crashed writer left included).
// With KT_PG_SECENEKLER set it opens that PostgreSQL database instead (libpq's
// connection options), as a station of a plant on a server.

#include "core/app/programacilisi.h"
#include "core/db/veritabani.h"

#include <QDate>
#include <QString>
#include <cstdio>
#include <memory>

class SurecVeritabani {
public:
    // False when the file would not open; hata says why.
    bool ac(const QString& klasor, QString* hata) {
        if (const QString pg = qEnvironmentVariable("KT_PG_SECENEKLER"); !pg.isEmpty())
            return duz_.postgreSqlAc(pg, hata);
        if (!qEnvironmentVariableIsSet("KT_ACILIS"))
            return duz_.sqliteAc(klasor + QStringLiteral("/KuponTakip.db"), hata);
        acilis_ = std::make_unique<ProgramAcilisi>();
        acilis_->calistir(klasor, QStringLiteral("KuponTakip"), QDate::currentDate(), false,
                          [](const QString&) { return true; });
        *hata = acilis_->veritabaniSonucu().hata;
        return acilis_->baglam().veritabani && acilis_->baglam().veritabani->acikMi() &&
               acilis_->veritabaniSonucu().sqliteModu;
    }
    // As ac, and a file that would not open is named on standard error.
    bool acVeyaSoyle(const QString& klasor) {
        QString hata;
        if (ac(klasor, &hata))
            return true;
        std::fprintf(stderr, "open: %s\n", qPrintable(hata));
        return false;
    }
    Veritabani& vt() { return acilis_ ? *acilis_->baglam().veritabani : duz_; }

private:
    Veritabani duz_;
    std::unique_ptr<ProgramAcilisi> acilis_;
};
