#pragma once

#include <QString>

class Veritabani;
struct UygulamaBaglami;

// Opens the database at start in the mode the settings ask for, falling back to
// the local SQLite file when the server cannot be reached. Decides only: the
// main window shows the message and the panel text it returns.
class VeritabaniAcici {
public:
    struct Sonuc {
        bool sqliteModu = true;
        QString panelMetni; // status panel of the database mode
        QString mesaj;      // for the operator; empty when all went well
        QString hata;       // what went wrong, as written to the error log
        // The shared file of the network folder is not there: nothing was
        // opened or created; mesaj asks whether to create it.
        bool agVeritabaniYok = false;
    };

    static QString baglanamiyorMesaji();
    static QString udlYokMesaji(const QString& programKlasoru, const QString& programAdi);
    // PostgreSQL mode: the connection of the service file, with a password
    // typed at this start (kept in memory only); the options, or empty with
    // the reason in hata.
    static QString postgreSqlSecenekleri(const UygulamaBaglami& baglam, const QString& sifre,
                                         QString* hata);
    // The SQLite file that would not open, and why in the operator's words.
    static QString acilamadiMesaji(const QString& dosya, const QString& neden);
    // Looks at the driver, the folder and the rights; else the driver's own text.
    static QString acilamadiNedeni(const QString& dosya, const QString& surucuHatasi);

    // The network folder's file is missing: say where, and ask before making one.
    static QString agVeritabaniSorusu(const QString& dosya);

    // Opens the server of the context's mode: PostgreSQL through the service
    // file, else SQL Server through the data link file; the driver's or the
    // file's reason in hata.
    static bool sunucuAc(Veritabani& vt, const UygulamaBaglami& baglam, QString* hata,
                         const QString& postgreSqlSifresi = {});
    // "Bağlantıyı Dene": connects on a connection of its own; empty when it
    // worked, else what failed in the operator's words.
    static QString baglantiyiDene(const UygulamaBaglami& baglam);

    // Leaves vt open in the returned mode, unless even the local file fails:
    // then the message names the file and the reason, and the panel says so.
    // With the file in the network folder a missing file is made only when
    // agdaOlustur: an unmounted share must not get a station its own database.
    static Sonuc ac(Veritabani& vt, const UygulamaBaglami& baglam, bool agdaOlustur = false,
                    const QString& postgreSqlSifresi = {});
};
