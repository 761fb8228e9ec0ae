#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Veritabani;

// "Sqllite ==> Ms Sql ": copies the local file's rows to the server, table by
// table, each row only when the server does not hold it yet, so that a copy
// that stopped half-way can simply be run again. Every row is stored on its
// own: a failing row stops the copy, the rows before it stay.
class SunucuyaKopya {
public:
    struct Ilerleme {
        QString tablo;
        int tabloSira = 0; // 1-based
        int tabloSayisi = 0;
        qint64 satir = 0; // rows looked at so far
        qint64 satirSayisi = 0;
    };
    struct TabloSonucu {
        QString tablo;
        qint64 eklenen = 0;
        qint64 mevcut = 0; // rows the server already held
    };
    struct Sonuc {
        bool tamam = true;
        qint64 eklenen = 0;
        QString hata;                      // names the table and the row
        std::vector<TabloSonucu> tablolar; // the tables reached, in order
        // One line per table reached: what was copied and what was there.
        QString ozet() const;
    };

    SunucuyaKopya(const Veritabani& yerel, const Veritabani& sunucu);

    // Called after every row; the screen shows it and keeps its window alive.
    void setIlerleme(std::function<void(const Ilerleme&)> geriCagri) {
        ilerleme_ = std::move(geriCagri);
    }
    Sonuc calistir();

    static QStringList tablolar();

private:
    struct Tablo;
    QStringList sutunlar(const QString& tablo) const;
    bool tabloyuKopyala(const Tablo& t, int sira, Sonuc& s);

    const Veritabani& yerel_;
    const Veritabani& sunucu_;
    std::function<void(const Ilerleme&)> ilerleme_;
};
