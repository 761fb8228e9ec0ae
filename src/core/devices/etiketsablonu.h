#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct Ayarlar;

// Printer language of a label template, as [Yazıcı] Dil numbers it.
enum class EtiketDili { ZPL = 1, EPL = 2, PPL = 3 };

// A label template as the station holds it: plain lines read from a stored
// template file. Stored files hold each byte of the plain Windows-1254 text
// plus a shift (modulo 256); the shift is whichever makes the text contain
// "{V00}", so files enciphered by any writer load.
class EtiketSablonu {
public:
    enum class Durum {
        Tamam,
        DosyaYok,    // the file does not exist
        Okunamadi,   // the file exists but cannot be read
        BicimYanlis, // no shift gives a text holding "{V00}"
    };

    // The shift our own tool writes with when none is given.
    static constexpr int VarsayilanKaydirma = 13;
    // "Find the shift" ([Etiket] Kaydirma empty or outside 0..255).
    static constexpr int KaydirmaAra = -1;
    static constexpr char BaslikYeri[] = "{V00}";

    static QByteArray sifrele(const QByteArray& duz, int kaydirma);
    static QByteArray desifrele(const QByteArray& sakli, int kaydirma);
    // The shift that makes the stored bytes hold "{V00}". When several do, the
    // one giving the fewest control bytes wins, then our own, then the smallest.
    // Nothing when none does.
    static std::optional<int> kaydirmaBul(const QByteArray& sakli);
    // Windows-1254 text split at CR LF, LF or CR; a final line break adds no line.
    static QStringList satirlaraBol(const QByteArray& duz);

    // Reads and deciphers in memory. kaydirma 0..255 fixes the shift; anything
    // else finds it. On any failure the lines are empty.
    static EtiketSablonu metinDosyasiYukle(const QString& yol, int kaydirma = KaydirmaAra);

    // The template chosen by [Yazıcı] Dil; nothing for another language number.
    static std::optional<EtiketDili> dilSec(int dil);
    static QString seciliYol(const Ayarlar& ayarlar, EtiketDili dil);

    Durum durum() const { return durum_; }
    bool tamam() const { return durum_ == Durum::Tamam; }
    const QStringList& satirlar() const { return satirlar_; }
    int kaydirma() const { return kaydirma_; }
    // Title and text of the red notice for a failed load; empty when loaded.
    QString hataBasligi() const;
    QString hataMetni() const;

private:
    Durum durum_ = Durum::DosyaYok;
    QStringList satirlar_;
    int kaydirma_ = KaydirmaAra;
};
