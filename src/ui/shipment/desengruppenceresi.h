#pragma once

#include "core/shipment/desengruplari.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class DesenliCekiListesi;

// "SEVKİYAT ÇEKİ LİSTESİ": groups the rolls by pattern and prints the
// pattern-grouped packing list in runs of five patterns. Opened from the
// shipment screen (Kaynak::Sevkiyat, asks before each further run) or from the
// shipment detail screen (Kaynak::Detay, caption "Dlgx2", with "Temizle" on
// the pattern lists and "Aktar" on the outside list).
class DesenGrupPenceresi : public QDialog {
    Q_OBJECT
public:
    // The opener's texts for the info panel and the report header.
    struct Bilgi {
        QString musteri;
        QString sevkNo;
        QString topSayisi;
        QString metre;
        QString kupon;
        QString varyantBasligi; // [Panel] Sol_2
    };
    using Yazdirici = std::function<void(const DesenliCekiListesi&)>;
    using Soru = std::function<bool(QWidget*)>;

    DesenGrupPenceresi(DesenGruplari::Kaynak kaynak, QList<DesenTopu> toplar, Bilgi bilgi,
                       QWidget* parent = nullptr);

    // Where each run goes; the default printer unless a test says otherwise.
    void setYazdirici(Yazdirici y) { yazdirici_ = std::move(y); }
    // "Kalan Desenler Yazilsin Mi ?"; a Yes/No box unless a test says otherwise.
    void setSoru(Soru s) { soru_ = std::move(s); }

    const DesenGruplari& gruplar() const { return gruplar_; }

    void grupla();                // grouping, shortly after opening
    void cekiListeleriniYazdir(); // "Çeki Liste": print runs until no pattern is left
    bool sonrakiBesDesen();       // next five patterns; false when the operator says No
    void temizle(int k);          // "Temizle" of pattern list k (0-based)
    void seciliyiAktar();         // "Aktar" of the selected outside item

protected:
    void showEvent(QShowEvent* olay) override;

private:
    QWidget* bilgiPaneli();
    QWidget* listeler();
    void goster();

    DesenGruplari::Kaynak kaynak_;
    DesenGruplari gruplar_;
    Bilgi bilgi_;
    Yazdirici yazdirici_;
    Soru soru_;
    bool gruplandi_ = false;
    std::array<QLabel*, DesenGruplari::BlokSayisi> basliklar_{};
    std::array<QListWidget*, DesenGruplari::BlokSayisi> listeler_{};
    std::array<QLabel*, DesenGruplari::BlokSayisi> kuponlar_{};
    std::array<QLabel*, DesenGruplari::PanelSayisi> paneller_{};
    QListWidget* disarida_ = nullptr;
    QProgressBar* ilerleme_ = nullptr;
    QPushButton* ceki_ = nullptr;
    QPushButton* kapat_ = nullptr;
};
