#pragma once

#include <QString>

// The save marker "Voskar.cfg" in the database folder: present while a shipment
// is being saved. Stations sharing one SQLite file also treat the SQLite journal
// as a sign that another station is writing.
class KayitIsareti {
public:
    explicit KayitIsareti(QString veritabaniKlasoru);

    QString yol() const;
    bool yaz() const;
    // Deletes the marker; a marker still there after a short pause is deleted once more.
    bool sil() const;
    bool varMi() const;

    // Another station is writing: the SQLite journal "<programAdi>.db-journal"
    // or the save marker is in the database folder.
    static bool mesgulMu(const QString& veritabaniKlasoru, const QString& programAdi);

private:
    QString klasor_;
};
