#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Names of the folders and files under the program folder.
class KlasorDuzeni {
public:
    KlasorDuzeni(QString programKlasoru, QString programAdi);

    // The seven folders made at every start when missing; "Label" gets the folder icon.
    static QStringList baslangicKlasorleri();
    static QString etiketKlasoru() { return QStringLiteral("Label"); }

    const QString& programKlasoru() const { return klasor_; }
    const QString& programAdi() const { return ad_; }

    QString yol(const QString& goreli) const;
    QString ayarDosyasi() const;                                       // <name>.ini
    QString veritabaniDosyasi(const QString& veritabaniKlasoru) const; // <name>.db
    QString baglantiDosyasi() const;                                   // <name>.udl
    QString ilkCalistirmaIsareti() const;                              // temp/Voskar.cfg
    QString yedekKlasoru(const QDate& gun) const;                      // Yedek/<dd.mm.yyyy>
    QString guncelleyiciAyarDosyasi() const;                           // Voskar.ini

private:
    QString klasor_;
    QString ad_;
};
