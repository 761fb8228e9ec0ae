#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A Windows INI file in the Turkish code page (Windows-1254). Section and key
// names compare without regard to case; a write changes one key's line and keeps
// every other line (comments, unknown keys, order) as it was.
class IniDosya {
public:
    explicit IniDosya(QString yol);

    // Reads the file from disk; a missing or unreadable file holds no keys.
    void yukle();
    const QString& yol() const { return yol_; }
    // The file is there but could not be read (rights, a share's lock): its
    // keys are unknown, so nothing may be written over it.
    bool okunamadi() const { return okunamadi_; }

    // The value of the first occurrence of the key, trimmed; one pair of
    // surrounding double quotes is removed. Nothing when section or key is missing.
    std::optional<QString> deger(const QString& bolum, const QString& anahtar) const;

    // Re-reads the file, sets the key and writes the whole file atomically.
    // Returns false when the file cannot be written, or cannot be read first.
    bool yaz(const QString& bolum, const QString& anahtar, const QString& deger);
    bool yazTamsayi(const QString& bolum, const QString& anahtar, qint64 deger);
    bool yazMantiksal(const QString& bolum, const QString& anahtar, bool deger);

    // Several keys in one write: after ertele() the writes above only change
    // the lines read at that moment, and kaydet() writes the file once.
    void ertele();
    bool kaydet();

private:
    struct Konum {
        int bolumSatiri = -1;   // line of "[section]", -1 when missing
        int anahtarSatiri = -1; // line of "key=value", -1 when missing
        int bolumSonu = -1;     // index after the section's last non-blank line
    };

    Konum bul(const QString& bolum, const QString& anahtar) const;
    static QString yazilacakDeger(const QString& deger);

    QString yol_;
    QStringList satirlar_;
    bool erteli_ = false;
    QString satirSonu_ = QStringLiteral("\r\n");
    bool okunamadi_ = false;
};
