#pragma once

#include "core/station/makinaistasyonu.h"

#include <QDialog>

class MakinaKutulari;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QStatusBar;
class QTimer;
class SonEtiketPaneli;
class TopGecmisiPaneli;
class ZamanliBildirim;
struct UygulamaBaglami;
struct YazdirSonucu;

// "Katlama Makina Programi": the machine station beside the folding machine.
// Lays out the entry boxes, the metre and weight displays and today's rolls,
// and wires the buttons, its timers and the station core (MakinaIstasyonu:
// devices, template, print action, pattern rule) together. Closes only
// through "&Kapat", which remembers the boxes.
class MakinaEkrani : public QDialog {
    Q_OBJECT
public:
    static constexpr int IlkYuklemeMs = 100;
    static constexpr int YanipSonmeMs = 500;

    // saat: the station's clock (a test's own moves on with saatIlerledi()).
    MakinaEkrani(UygulamaBaglami& baglam, QWidget* parent = nullptr,
                 YazdirIslemi::Saat saat = YazdirIslemi::Saat::sistem());
    ~MakinaEkrani() override;

    // A copy of the main window's status text for the status bar.
    void setAnaDurum(const QString& metin);
    // The banner's full text (fixed part and the first line of Reklam.txt).
    QString reklamMetni() const { return reklamMetni_; }
    bool bekliyor() const { return istasyon_.kuyruk().bekliyor(); }

    // "Yazdır" pressed. While a roll waits for the database nothing more is
    // started: the waiting roll is recorded first.
    void yazdir();
    // Rolls asked for while the database was busy, still unrecorded.
    int bekleyenTopSayisi() const { return istasyon_.kuyruk().sayi(); }
    // The station's clock was moved on: the cool-down and the waiting rolls
    // follow it at once.
    void saatIlerledi() { istasyon_.saatIlerledi(); }
    void elleMetreGir();
    void elleKgGir();
    void kapat();

protected:
    void reject() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzuKur();
    // "&Ayar": the label print settings; once saved, captions and field
    // visibility follow at once.
    void etiketAyariAc();
    QWidget* ustBolum();
    QWidget* gostergeBolumu();
    QWidget* dugmeBolumu();
    void durumCubuguKur();
    void cihazlariKur();
    void ilkYukle();
    void reklamYukle();
    void metreGoster(const QString& metin);
    void topNoGoster(const QString& metin);
    void yazdirEtkin(bool etkin);
    // The counter (or its deferred-record timer) asks for the action.
    void sayacYazdir();
    YazdirGirdisi girdiAl() const;
    // The queue's signals: a roll running, its outcome, the waiting state.
    void kuyruguBagla();
    void calisiyor(bool calisiyor);
    void sonucuGoster(const YazdirSonucu& s);
    void kaydedildiGorunumu(bool acik);
    void sogumaBitti();
    void bekle(bool acik);
    void durumGuncelle();
    void durumPaneli(const QString& ad, const QString& metin, const QColor& renk = {});

    UygulamaBaglami& baglam_;
    MakinaIstasyonu istasyon_;
    MakinaKutulari* kutular_ = nullptr;
    TopGecmisiPaneli* gecmis_ = nullptr;
    SonEtiketPaneli* sonEtiket_ = nullptr;
    QFrame* ustPanel_ = nullptr;
    QLabel* reklam_ = nullptr;
    QLabel* bekleMetni_ = nullptr;
    QFrame* metrePanel_ = nullptr;
    QLabel* metre_ = nullptr;
    QLabel* kg_ = nullptr;
    QCheckBox* kgYaz_ = nullptr;
    QLabel* topNo_ = nullptr;
    QLabel* kayitResmi_ = nullptr;
    QPushButton* yazdir_ = nullptr;
    QPushButton* ayar_ = nullptr;
    QPushButton* yardim_ = nullptr;
    QPushButton* kapat_ = nullptr;
    QComboBox* yazicilar_ = nullptr;
    QPushButton* varsayilanYazici_ = nullptr;
    QStatusBar* durum_ = nullptr;
    ZamanliBildirim* vos_ = nullptr;

    QTimer* ilkYukleme_ = nullptr;
    QTimer* yanipSonme_ = nullptr;
    QTimer* kaydirma_ = nullptr;
    QTimer* saat_ = nullptr;

    QString reklamMetni_;
    bool kapatIzni_ = false;
    bool elleMetre_ = false; // the metre display was typed by hand (logged as such)
};
