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
    int istasyonlar = 4;       // machine stations; past 5 they record in bound mode
    int sevkIstasyonlari = 2;  // shipping stations
    int hedefTop = 0;          // stop once this many rolls were recorded (0: no limit)
    int hedefSevk = 0;         // ... and this many shipments stored
    int sureSn = 60;           // stop after this long at the latest
    int kesmeAraligiMs = 3000; // mean time between two kills
    int beklemeSiniriMs = 10000;
    int istasyonAraligiMs = 200; // mean time a station folds a roll
    QString klasor;              // the program folder; a fresh temporary one when empty
    Veritabani veritabani = Veritabani::SQLite;
    // Invariants that an open fault of the station and its recovery breaks
    // today (the station waiting on a dead writer's journal, the "no label"
    // mark kept in memory only, orphan archive files); off until those are
    // mended.
    bool acikHataDenetimleri = false;

    // Nothing when the line cannot be read; hata says why.
    static std::optional<TesisAyarlari> oku(const QStringList& argumanlar, QString* hata);
    static QString kullanim();
    // The command line that runs the day again with this seed.
    static QString tekrarKomutu(const QStringList& argumanlar, quint64 tohum);
};
