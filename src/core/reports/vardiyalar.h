#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The shifts of the plant as start times of the day ([Uretim] Vardiyalar,
// "08:00,16:00,00:00"). A shift runs until the next start; one that crosses
// midnight belongs to the day it started.
class Vardiyalar {
public:
    // Where a moment falls: the shift (index in the settings order) and the
    // day it started.
    struct Yer {
        QDate gun;
        int vardiya = 0;
        bool operator==(const Yer&) const = default;
    };

    // Start times in the settings order; duplicates and unreadable ones are
    // left out, none at all makes one shift starting at 00:00.
    explicit Vardiyalar(const QList<QTime>& baslangiclar);
    // "08:00,16:00,00:00"; empty or unreadable parts are left out.
    static Vardiyalar metinden(const QString& metin);
    static QString metne(const QList<QTime>& baslangiclar);
    // The settings' value: hours that a person can read, or an empty text
    // when one is not a time "HH:MM".
    static bool gecerliMi(const QString& metin);

    int sayi() const { return int(baslangiclar_.size()); }
    const QList<QTime>& baslangiclar() const { return baslangiclar_; }
    // "1. Vardiya (08:00-16:00)"
    QString ad(int vardiya) const;

    Yer bul(const QDateTime& an) const;
    // The moment's calendar day and its bucket: the number of starts at or
    // before its time in day order (0: before the first start, so the last
    // shift of the day before). A statement groups by these; kovadan maps back.
    Yer kovadan(const QDate& tarih, int kova) const;
    // The start times in day order as "HH:mm:ss", for the bucket of a statement.
    QStringList siraliSinirlar() const;
    // Some shift starts on one day and ends on the next: the last calendar day
    // of a period holds rolls of the day before.
    bool geceyeTasar() const;

private:
    QList<QTime> baslangiclar_; // settings order
    QList<int> sira_;           // settings index of each start in day order
};
