#pragma once

#include "bekleyentopkuyrugu.h"
#include "core/devices/etiketciktisi.h"
#include "core/devices/istasyonportlari.h"
#include "core/devices/metresayaci.h"
#include "core/devices/seriport.h"
#include "etiketsiztoplar.h"
#include "etikettekrari.h"
#include "etiketyazici.h"
#include "yazdirislemi.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>

struct UygulamaBaglami;

// The machine station without its screen: the metre counter and label printer
// ports with their watch, the label template read at opening, the print
// action, and the rule that fills the pattern codes from the customer and
// label fields 1 and 2 from the pattern. Database failures go through the
// failure path (kt::KayitDene) and give empty answers; the screen shows what
// the signals and results carry and keeps only layout and wiring.
class MakinaIstasyonu : public QObject {
    Q_OBJECT
public:
    static constexpr int AlanSayisi = 6;

    // What the boxes are filled with when the station opens.
    struct Listeler {
        QStringList musteriler;
        std::array<QStringList, AlanSayisi> alanlar; // remembered values of fields 1..6
    };
    // Label fields 1 and 2 of a pattern code: every row's name and variant.
    struct DesenAlanlari {
        QStringList adlar;
        QStringList varyantlar;
    };

    // Reads the template of the chosen label language (notices when it is
    // missing or unreadable). The ports stay closed until cihazlariAc().
    // saat: the print action's clock, which the cool-down and the waiting
    // rolls go by.
    explicit MakinaIstasyonu(const UygulamaBaglami& baglam,
                             YazdirIslemi::Saat saat = YazdirIslemi::Saat::sistem(),
                             QObject* parent = nullptr);
    ~MakinaIstasyonu() override;

    // Opens the ports and starts the metre port's watch; the states arrive as signals.
    void cihazlariAc();
    // The label printer's port alone, for a reprint away from the machine.
    void yaziciyiAc();
    // "Tekrar Baglan": opens the ports once more.
    void portlariYenidenAc();
    // Stops the watch and closes the label printer's serial port.
    void cihazlariKapat();
    bool metrePortuAcik() const { return metrePort_.acikMi(); }
    // Mirrors the print button: the counter starts the action only while it is on.
    void setYazdirHazir(bool hazir) { sayac_.setYazdirHazir(hazir); }
    // The metre display's text, also when typed by hand.
    void setMetreGostergesi(const QString& metin) { sayac_.setGosterge(metin); }

    // The user's default printer; it becomes the label printer's raw-job target.
    QString varsayilanYazici() { return yazici_.VarsayilanYazici(); }
    bool varsayilanYaziciYap(const QString& ad);

    // The banner: the fixed text and the first line of Reklam.txt.
    QString reklamMetni() const;

    Listeler listeler() const;
    // Pattern codes of the customer (trimmed), for the pattern code box.
    QStringList desenKodlari(const QString& musteri) const;
    DesenAlanlari desenAlanlari(const QString& musteri, const QString& kod) const;

    // One print action, at once; the screen asks through kuyruk().
    YazdirSonucu yazdir(const YazdirGirdisi& girdi, bool sayacOnaylandi = false);
    // The rolls asked for: run in turn, waiting while another station writes.
    BekleyenTopKuyrugu& kuyruk() { return *kuyruk_; }
    const BekleyenTopKuyrugu& kuyruk() const { return *kuyruk_; }
    // The next roll's number for the display; empty after a failure.
    QString siradakiTopNo(const std::array<QString, AlanSayisi>& alanlar);
    // The last number a query gave (the context's SiradakiTopNo).
    qint64 sonTopNo() const { return sonTopNo_; }
    const YazdirIslemi& islem() const { return *islem_; }
    // A roll was recorded and the end of its cool-down has not been told yet.
    bool sogumada() const { return soguma_.isActive(); }
    // The clock was moved on (a test's clock): the cool-down and the waiting
    // rolls look at it at once, as their timers do when it is due.
    void saatIlerledi();
    // "Etiketi Tekrar Yazdır" on today's list: that row's label to this
    // station's printer with the template read at opening; a good reprint
    // clears the roll's no-label mark.
    EtiketTekrarSonucu etiketiTekrarYazdir(qint64 stokId);
    // Rolls stored without their label (marked by yazdir, kept across closing).
    const EtiketsizToplar& etiketsizler() const { return etiketsizler_; }

signals:
    void metreGostergesiDegisti(const QString& metin);
    void yazdirIstendi();
    void sayacModeliPaneli(const QString& model);
    void metrePaneli(const QString& metin, const QColor& renk);
    void yaziciPaneli(const QString& metin, const QColor& renk);
    // The cool-down of the last recorded roll is over.
    void sogumaBitti();

private:
    void topNoAl(const QString& gosterge);
    void sogumaDenetle();

    const UygulamaBaglami& baglam_;
    SeriPort metrePort_;
    SeriPort yaziciPort_;
    EtiketCiktisi yazici_;
    PortEtiketYazici etiketYazici_{yazici_};
    MetreSayaci sayac_;
    IstasyonPortlari portlar_{&metrePort_, &yazici_};
    QStringList sablon_;
    EtiketsizToplar etiketsizler_;
    std::unique_ptr<YazdirIslemi> islem_;
    std::unique_ptr<BekleyenTopKuyrugu> kuyruk_;
    QTimer soguma_;
    qint64 sonTopNo_ = 0;
};
