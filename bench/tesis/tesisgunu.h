#pragma once

#include "core/db/veritabani.h"
#include "tesisayarlari.h"
#include "tesisdenetimi.h"
#include "tesissureci.h"
#include "tesisyazicisi.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <random>
#include <vector>

// A plant's day compressed: machine stations, shipping stations and the office
// as processes of their own on one database, killed with SIGKILL at moments
// drawn from the seed, started again (through the program's start-up, as a
// PC after a power cut), and the invariants checked after each restart and at
// the end. The seed fixes the faults and their moments, not the processes'
// interleaving, so a failing seed finds its fault again in most runs, not in
// every one.
class TesisGunu {
public:
    struct Sonuc {
        int toplar = 0;
        int sevkler = 0;
        int oldurmeler = 0;
        double saniye = 0;
        qint64 enUzunBeklemeMs = 0;
        // Office work stored and refused (HATA), by task.
        QMap<QString, int> ofisIsleri;
        QMap<QString, int> ofisRetleri;
        QList<Ihlal> ihlaller;    // counted: the run fails
        QList<Ihlal> acikHatalar; // seen, but their check is off
    };

    explicit TesisGunu(TesisAyarlari ayarlar);
    ~TesisGunu();

    // Runs the day; nothing when the folder or the database could not be made.
    std::optional<Sonuc> calistir();

private:
    // A shipping station: one save process at a time, started again after each.
    struct SevkIstasyonu {
        std::unique_ptr<TesisSureci> surec;
        QStringList barkodlar;
        bool oldurulecek = false;
        bool yenidenAcilis = false;
    };
    struct Istasyon {
        std::unique_ptr<TesisSureci> surec;
        std::unique_ptr<TesisYazicisi> yazici;
        qint64 beklemeBasi = -1; // since when it waits, -1 when it does not
        bool beklemeBildirildi = false;
    };

    bool hazirla();
    QString dosya(const QString& ad) const;
    QString program(const QString& ad) const;
    int aralik(int en, int son);
    bool olasilik(double p);
    qint64 simdi() const { return saat_.elapsed(); }

    void istasyonlariKur();
    void ofisiKur();
    void sevkIstasyonlariKur();
    void istasyonSatiri(Istasyon& i, const QString& satir);
    void ofisSatiri(const QString& satir);
    void bitti(TesisSureci& s, int kod, bool olduruldu);

    // sessizdeDe: also in a quiet spell (the save the spell starts with).
    void sevkBaslat(int no, bool sessizdeDe = false);
    QStringList sevkToplari(int no, bool& tekil);
    void sevkBitti(int no, int kod, bool olduruldu);
    void kaydetmeOrtasindaOldur(int no);

    void arizaZamanla();
    void ariza();
    void oldur(TesisSureci& s);
    void yenidenBaslat(TesisSureci* s);
    // A station's printer is unplugged; plugged in again a little later, and
    // the station's program started again on it.
    void yaziciyiCikar();
    // Every write and sync of the processes sleeps for a few seconds.
    void diskiYavaslat();
    QString yavasDisk() const;
    void sessizlikBaslat();
    bool sessiz() const { return simdi() < sessizlikBitis_; }

    // A line of the day's log (olaylar.log in the folder), for a failing seed.
    void gunluk(const QString& olay);
    void beklemeleriDenetle();
    void araDenetim(const QString& neden);
    // How often the same broken invariant is told.
    enum class Tekrar {
        Satirlariyla, // again whenever its rows differ
        AdBirKez,     // once while the day runs
        GunSonu,      // once at the end
    };
    void ihlalleriEkle(const QList<Ihlal>& yeni, const QString& ne,
                       Tekrar tekrar = Tekrar::Satirlariyla);
    bool bitmeliMi() const;
    void bitir();
    void sonDenetim();

    TesisAyarlari a_;
    // Owns the timers: none fires once the day is over.
    std::unique_ptr<QObject> zamanlayici_;
    std::mt19937_64 rastgele_;
    std::unique_ptr<QTemporaryDir> geciciKlasor_;
    QString klasor_;
    std::unique_ptr<QFile> gunluk_;
    Veritabani vt_;
    QElapsedTimer saat_;
    std::vector<Istasyon> istasyonlar_;
    std::vector<std::unique_ptr<TesisSureci>> ofis_;
    std::vector<SevkIstasyonu> sevkIstasyonlari_;
    TesisDenetimi::Bilinen bilinen_;
    Sonuc sonuc_;
    QSet<QString> gorulenIhlaller_;
    // The last kill, or the end of a slow disk: the stations' wait bound runs
    // from here.
    qint64 sonOlum_ = 0;
    qint64 sessizlikBitis_ = 0;
    bool duruyor_ = false;
    bool bitti_ = false;
};
