#pragma once

#include "core/devices/etiketsablonu.h"
#include "istasyondeposu.h"
#include "topbarkodu.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

struct UygulamaBaglami;
class EtiketsizToplar;
class EtiketYazici;
class VeritabaniHatasi;

// The entry state of the station screen when "Yazdır" runs, as shown.
struct YazdirGirdisi {
    QString musteri;
    QString desenKod;
    std::array<QString, 6> alanlar;
    std::array<bool, 6> alanGorunur{true, true, true, true, true, true};
    // Current drop-down entries of label fields 1..6 (remembering skips these).
    std::array<QStringList, 6> alanListeleri;
    QString metreGostergesi; // e.g. "12.34"
    bool elleMetre = false;  // the display was typed by hand, not read from the counter
    QString kg = QStringLiteral("00.00");
    bool kgYaz = false; // weight switch
    bool sayacPortuAcik = false;
};

// What one "Yazdır" action did; the screen shows it.
struct YazdirSonucu {
    enum class Durum {
        Kaydedildi,          // printed and recorded; cool-down started
        Sogumada,            // repeat within the cool-down: notice baslik/metin, nothing
                             // printed or recorded
        BagliAlanBos,        // notice baslik/metin, focus to odakAlan
        BagliAlanSayiDegil,  // same
        SayacOnayiGerekli,   // show the timed notice, ask soru; Yes: call again with onay
        Mesgul,              // enter the waiting state (blinking text, baslik on the
                             // status line), nothing done
        EtiketYok,           // notice metin
        MetrajHatali,        // timed notice baslik/metin, select the printer list text
        EtiketFormatiYanlis, // message box metin; "&Yazdır" stays disabled (yazdirKilitli)
        EtiketBos,           // the filled label has no lines: stop silently, stays disabled
        EtiketBuyuk,         // message box metin: the printer cannot take the label;
                             // nothing printed or recorded
        KayitHatasi,         // the record failed (logged and told); metin: the database's
                             // message; nothing printed
        BarkodUzunlugu,      // notice baslik/metin: the shipment screen could not read
                             // the barcode; nothing printed or recorded
        BarkodVar,           // notice baslik/metin naming the roll that has the barcode;
                             // nothing printed or recorded
    };
    Durum durum = Durum::KayitHatasi;
    QString baslik;
    QString metin;
    QString soru;     // SayacOnayiGerekli only
    int odakAlan = 0; // label field 1..6 to focus, 0 for none

    // Roll number display after the action (the next roll's number) when a
    // number query ran; empty otherwise.
    QString topNoGostergesi;
    // The recorded roll (Kaydedildi).
    QString topNo;
    QString barkod;
    QString metre;
    qint64 kayitId = 0;
    bool yazdirildi = false;
    bool yaziciTamam = false; // result of the send
    // The label as the printer got it, for the station's preview.
    QByteArray etiketVerisi;
    EtiketDili dil = EtiketDili::ZPL;
    // Kaydedildi without its label: the notice's title and text name the roll
    // and the printer's reason.
    QString etiketHatasi;
    // Kaydedildi under another number than the query gave (its barcode was
    // another roll's); told in a notice.
    QString numaraNotu;

    bool listeYenilensin = false;                     // [Sistem] DataGuncel: refresh today's list
    std::array<QStringList, 6> eklenenListeDegerleri; // add to the drop-downs
};

// The "Yazdır" action without its screen: checks, roll number, barcode, label,
// printer, record. The screen keeps the button states and timers; this object
// keeps what decides (the cool-down and the label-format lock).
//
// Deliberate order: the roll number, the label and the insert happen inside
// one write transaction and the label is printed after it is stored, so two
// stations never print the same number and a failed insert prints no label
// that the shipment screen could not find. A label the printer cannot take is
// found before the commit, so no roll is stored without its label.
class YazdirIslemi {
public:
    static constexpr int SogumaMs = 1800;        // cool-down after a record
    static constexpr int BeklemeAraligiMs = 300; // waiting-state test interval
    // The station's red notices stay ten seconds (tenths of a second): the
    // operator stands at the machine, not at the screen.
    static constexpr int UyariSuresi = 100;
    // Bound mode tries at most this many numbers past a taken barcode.
    static constexpr int EnCokDeneme = 1000;

    inline static const QString BekleMetni =
        QStringLiteral("SEVK KAYIT IŞLEMEMI YAPILIYOR LUTFEN BEKLEYIN");

    // Monotonic milliseconds for the cool-down and local time for the barcode;
    // tests put their own clocks in.
    struct Saat {
        std::function<qint64()> ms;
        std::function<QDateTime()> simdi;
        static Saat sistem();
    };

    // sablon: the template lines loaded when the station opened. The context
    // is only read: the numbers the action takes come back in its result.
    YazdirIslemi(const UygulamaBaglami& baglam, EtiketYazici& yazici, QStringList sablon,
                 Saat saat = Saat::sistem());

    // Runs the action. sayacOnaylandi: the operator answered Yes to the
    // question of SayacOnayiGerekli.
    YazdirSonucu yazdir(const YazdirGirdisi& girdi, bool sayacOnaylandi = false);

    // The number the next roll of the typed entries gets (opening, after a
    // delete, a changed bound field): the next roll number query and, in bound
    // mode, the move past numbers whose barcode another roll has. The display
    // text, which is also the number. Throws VeritabaniHatasi.
    QString siradakiTopNo(const std::array<QString, 6>& alanlar) const;

    // SQLite mode: another station writes or a shipment is being saved; the
    // status line's text, naming the saving station. A marker left by a save
    // that is no longer running, and a journal left by a writer that died,
    // are cleared here instead of waited on.
    std::optional<QString> mesgul() const;
    bool mesgulMu() const { return mesgul().has_value(); }
    // The waiting state's timer test: true when the waiting state may end.
    bool beklemeBittiMi() const { return !mesgulMu(); }
    // The status line while waiting; sahip: the saving station, empty when
    // only the journal is there.
    static QString mesgulDurumu(const QString& sahip);

    // A roll was recorded less than SogumaMs ago: a repeat prints nothing.
    bool sogumada() const;
    qint64 sogumaKalanMs() const;
    // The template had no heading placeholder or filled to nothing: "&Yazdır"
    // stays disabled until the station is opened again.
    bool kilitli() const { return kilitli_; }

    BarkodAyari barkodAyari() const;

    // Where a roll stored without its label is marked. The mark is written
    // before the roll's commit and cleared once the printer took the label,
    // so a station that dies in between leaves the roll marked.
    void setEtiketsizler(EtiketsizToplar* etiketsizler) { etiketsizler_ = etiketsizler; }
    // The reason of that mark until the label is handed over.
    inline static const QString GonderilmediMetni =
        QStringLiteral("etiket yazıcıya gönderilmeden istasyon kapandı");

private:
    // What the label and the record of one action are made of.
    struct Hazirlik {
        const YazdirGirdisi& girdi;
        EtiketDili dil;
        QString metre;
        QDateTime zaman;
    };

    // Fills s and returns true when the action may not go on.
    bool reddedildi(const YazdirGirdisi& girdi, bool sayacOnaylandi, YazdirSonucu& s) const;
    // Barcode and label lines for a roll number; empty when the template fails
    // or the label is too large for the printer's connection.
    QStringList etiketDoldur(const Hazirlik& h, const QString& topNo, YazdirSonucu& s);
    // The roll as recorded and printed under that number and barcode.
    StokKaydi kayit(const Hazirlik& h, const QString& topNo, const QString& barkod) const;
    // Takes the number, fills the label and stores the roll in one write
    // transaction; the label's lines, empty when nothing was stored.
    QStringList kaydet(const Hazirlik& h, YazdirSonucu& s);
    // Where the move past taken barcodes stopped: the barcode of topNo, and
    // its owner when the move gave up on it.
    struct Ilerleme {
        QString barkod;
        std::optional<BarkodSahibi> sahip;
    };
    // Bound mode moves topNo on past numbers whose barcode another roll has;
    // it stops at a free barcode, one the shipment screen cannot read, or
    // (unique mode, too many tries) a taken one.
    Ilerleme bosNumarayaIlerle(const IstasyonDeposu& depo, const std::array<QString, 6>& alanlar,
                               const QDateTime& zaman, QString& topNo) const;
    // False (s filled) when the barcode cannot be read or is taken. A move is
    // told in a notice: the label carries another number than the display did.
    bool barkodBos(const Hazirlik& h, const IstasyonDeposu& depo, QString& topNo,
                   YazdirSonucu& s) const;
    void uzunlukHatasi(const QString& barkod, YazdirSonucu& s) const;
    void ayniBarkod(const QString& barkod, const BarkodSahibi& sahip, YazdirSonucu& s) const;
    // The label was not handed over: the stored roll needs the operator's eye.
    void etiketBasilamadi(YazdirSonucu& s) const;
    // A printed label whose fields would be cut or overlap: a yellow notice
    // naming the field and the roll.
    void etiketiDenetle(const YazdirSonucu& s) const;
    // Through the failure path: logged and a red notice; the result says so.
    static YazdirSonucu kayitHatasi(const VeritabaniHatasi& hata, YazdirSonucu s);

    const UygulamaBaglami& baglam_;
    EtiketYazici& yazici_;
    EtiketsizToplar* etiketsizler_ = nullptr;
    QStringList sablon_;
    Saat saat_;
    bool kayitVar_ = false;
    qint64 sonKayitMs_ = 0;
    QString sonTopNo_;
    bool kilitli_ = false;
};
