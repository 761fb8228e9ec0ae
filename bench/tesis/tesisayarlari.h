#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What one simulated plant day runs and checks, from its command line. The
// defaults are the full day of the benchmark.
struct TesisAyarlari {
    // The database the plant shares. Only the SQLite file exists yet; the
    // server mode is the second value of this choice.
    enum class Veritabani { SQLite, PostgreSQL };

    quint64 tohum = 0;
    int istasyonlar = 10;        // machine stations; the even ones record in bound mode
    int sevkIstasyonlari = 4;    // shipping stations
    int hedefTop = 3000;         // stop once this many rolls were recorded (0: no limit)
    int hedefSevk = 100;         // ... and this many shipments stored
    int sureSn = 1800;           // stop after this long at the latest
    int kesmeAraligiMs = 3000;   // mean time between two faults
    int beklemeSiniriMs = 10000; // longest a station may wait after the last kill
    int istasyonAraligiMs = 200; // mean time a station folds a roll
    QString klasor;              // the program folder; a fresh temporary one when empty
    Veritabani veritabani = Veritabani::SQLite;
    // Invariants that faults this simulator found, not yet mended, break: a
    // stock transfer killed between its files and its commit, a barcode handed
    // over in a transfer file given again to the next roll of its lot, a
    // station killed between its roll's commit and its label (the roll has
    // neither label nor "no label" mark). Reported either way; counted only
    // when on.
    bool yeniBulguDenetimleri = false;

    // Nothing when the line cannot be read; hata says why.
    static std::optional<TesisAyarlari> oku(const QStringList& argumanlar, QString* hata);
    static QString kullanim();
    // The command line that runs the day again with this seed.
    static QString tekrarKomutu(const QStringList& argumanlar, quint64 tohum);
};
