#pragma once

#include "paketalani.h"

#include <QList>
#include <QMap>
#include <QString>
#include <utility>

// The self-describing XML data packet of a client data set: a field list,
// packet parameters and one row of attribute values per record. Files of other
// writers of the format load; a malformed or hostile file is refused whole.
class VeriPaketi {
public:
    using Satir = QMap<QString, QString>;

    // Larger files are refused before they are parsed.
    static constexpr qint64 EnBuyukDosya = qint64(256) * 1024 * 1024;
    // Longest value of an attribute that has no declared width.
    static constexpr int EnUzunDeger = 4096;

    QList<PaketAlani> alanlar;
    QList<std::pair<QString, QString>> parametreler; // attributes of PARAMS
    QList<Satir> satirlar;                           // field name -> value

    // Throw VeriPaketiHatasi.
    QByteArray yaz() const;
    static VeriPaketi oku(const QByteArray& veri);
    // Replaces the file in one step: a failed write leaves no half file.
    void dosyayaYaz(const QString& yol) const;
    static VeriPaketi dosyadanOku(const QString& yol);
};
