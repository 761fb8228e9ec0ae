#pragma once

#include <QString>
#include <functional>

class Veritabani;

// What the settings screen asks of the running program: the connection and
// the status panels belong to the main window, not to the screen.
class YonetimOrtami {
public:
    virtual ~YonetimOrtami() = default;

    // Opens the server named by the data link file and makes it the program's
    // database; false with the operator's message when it cannot be reached.
    virtual bool sunucuyaGec(QString* mesaj) = 0;
    // Opens vt on the server of the data link file, beside the program's own
    // connection; false with the operator's message. Called on the copy's own
    // thread too: it touches nothing else of the program.
    virtual bool sunucuAc(Veritabani& vt, QString* mesaj) = 0;
    // The data link file is missing: the status panel says the program works locally.
    virtual void udlYok() = 0;
    // Back to the SQLite file of the context's database folder. The file is
    // tried first, so a failure leaves the server's connection as it was; a
    // missing file in the network folder is made only with agdaOlustur.
    struct SqliteGecisi {
        bool acildi = true;
        bool agVeritabaniYok = false; // then mesaj asks whether to make it
        QString mesaj;                // for the operator when not acildi
    };
    virtual SqliteGecisi sqliteyeGec(bool agdaOlustur) = 0;
    // Copies the open SQLite database into today's backup folder now; false
    // with the reason when the copy failed.
    virtual bool yedekAl(QString* hata) = 0;
    // One of the embedded sounds ("Final", "Ok", ...).
    virtual void sesCal(const QString& ad) = 0;
    virtual bool internetVar() = 0;
    // Asks the update server; guncel gets the "up to date" text. A newer
    // version is announced by the main window.
    virtual void surumDenetle(std::function<void(const QString& metin)> guncel) = 0;
    // Closes the connection, removes the database file and ends the program.
    virtual void tumVerileriSilVeKapat() = 0;
    // Copies the help pages that came with the program into the program folder.
    virtual void yardimSayfalariniKur() = 0;
};
