#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class Veritabani;

// "Sqllite ==> Ms Sql ": copies the local file's rows to the server, table by
// table, each row only when the server does not hold it yet, so that a copy
// that stopped half-way can simply be run again. The rows go in batches, each
// one transaction on the server: a failing row or a stop leaves the server
// with whole tables and whole batches, the batch it was in rolled back.
class SunucuyaKopya {
public:
    // Rows of one transaction: a stop waits for no more than one batch, and a
    // server round trip per row costs more than the commit.
    static constexpr int kTopluSatir = 500;

    struct Ilerleme {
        QString tablo;
        int tabloSira = 0; // 1-based
        int tabloSayisi = 0;
        qint64 satir = 0; // rows of this table looked at so far
        qint64 satirSayisi = 0;
        qint64 yapilan = 0; // rows of every table looked at so far
        qint64 toplam = 0;  // rows of every table
        // Seconds left at the pace so far; nothing before the first row.
        std::optional<qint64> kalanSn(qint64 gecenMs) const;
    };
    struct TabloSonucu {
        enum class Durum {
            Tamami, // every row looked at and stored
            Kismen, // some batches stored, the rest not
            Hic,    // not reached, or no batch of it stored
        };
        QString tablo;
        Durum durum = Durum::Hic;
        qint64 satirSayisi = 0; // rows of the local table
        qint64 eklenen = 0;     // of the stored batches
        qint64 mevcut = 0;      // rows the server already held, of the stored batches
    };
    struct Sonuc {
        bool tamam = true;       // every table whole
        bool durduruldu = false; // the operator stopped it
        qint64 eklenen = 0;
        QString hata;                      // names the table and the row
        std::vector<TabloSonucu> tablolar; // every table, in order
        // One line per table: whole (what was copied and what was there),
        // partly (how far), or not at all.
        QString ozet() const;
    };

    SunucuyaKopya(const Veritabani& yerel, const Veritabani& sunucu);

    // Called after every row, on the thread the copy runs on.
    void setIlerleme(std::function<void(const Ilerleme&)> geriCagri) {
        ilerleme_ = std::move(geriCagri);
    }
    void setTopluSatir(int satir) { topluSatir_ = std::max(satir, 1); }
    // Looked at before every row: once set, the batch going on is rolled back
    // and the copy ends. May be set from any thread.
    void setDurdurma(const std::atomic<bool>* istek) { durdur_ = istek; }
    Sonuc calistir();

    static QStringList tablolar();

private:
    struct Tablo;
    QStringList sutunlar(const QString& tablo) const;
    qint64 satirSayisi(const QString& tablo) const;
    bool durdurulsun() const { return durdur_ && durdur_->load(); }
    bool tabloyuKopyala(const Tablo& t, int sira, Ilerleme& il, Sonuc& s);

    const Veritabani& yerel_;
    const Veritabani& sunucu_;
    std::function<void(const Ilerleme&)> ilerleme_;
    int topluSatir_ = kTopluSatir;
    const std::atomic<bool>* durdur_ = nullptr;
};
