#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Who wrote a save marker: read back from its content.
struct IsaretSahibi {
    QString istasyon; // the writer's machine name; empty when the content names none
    qint64 pid = 0;
    QDateTime baslangic;

    // This process, now.
    static IsaretSahibi bu();
    // The marker's text: the date line, then station, process and start.
    QByteArray icerik() const;
    // The writer named in a marker's text; fields it lacks stay empty.
    static IsaretSahibi oku(const QByteArray& icerik);
};

// The save marker "Voskar.cfg" in the database folder: present while a shipment
// is being saved. It only tells other stations; the database's write lock is
// what keeps two writers apart. It names its writer, so a marker that a crash
// left behind is recognised and cleared instead of waited on.
class KayitIsareti {
public:
    // Longest a marker of another machine counts as a running save: far above
    // the longest save.
    static constexpr qint64 EskimeSn = 120;

    explicit KayitIsareti(QString veritabaniKlasoru);

    QString yol() const;
    // Writes this process as the writer.
    bool yaz() const;
    // Deletes the marker; a marker still there after a short pause is deleted once more.
    bool sil() const;
    // Deletes the marker only when this process wrote it.
    bool kendininseSil() const;
    bool varMi() const;
    std::optional<IsaretSahibi> sahibi() const;

    // The writer of a marker whose save may still be running. A marker left
    // by a save that cannot be running any more (on this machine no process
    // of this program with its id that began by its start; on another machine
    // it is older than EskimeSn by the folder's clock) is removed and logged,
    // and nothing is returned.
    std::optional<IsaretSahibi> canliSahip() const;

    // Another station is writing: the SQLite journal "<programAdi>.db-journal"
    // or a live save marker is in the database folder. The text names the
    // saving station (empty when only the journal is there).
    static std::optional<QString> mesgul(const QString& veritabaniKlasoru,
                                         const QString& programAdi);
    static bool mesgulMu(const QString& veritabaniKlasoru, const QString& programAdi) {
        return mesgul(veritabaniKlasoru, programAdi).has_value();
    }

private:
    std::optional<QByteArray> icerik() const;
    bool calisiyorOlabilir(const IsaretSahibi& sahip) const;
    // Seconds since the marker was written, by the folder's own clock.
    qint64 yas() const;

    QString klasor_;
};
