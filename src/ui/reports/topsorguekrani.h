#pragma once

#include <QDialog>
#include <functional>

struct UygulamaBaglami;
struct SevkRaporSatiri;
class QLabel;
class QLineEdit;
class TopYeriModeli;
class VeriIzgarasi;

// "Top Sorgula": a barcode scanned or typed, where that roll is, as one short
// answer and a small table. A shipped roll's row opens its shipment's detail.
class TopSorguEkrani : public QDialog {
    Q_OBJECT
public:
    explicit TopSorguEkrani(UygulamaBaglami& baglam, QWidget* parent = nullptr);

    void sorgula();
    // Opens the detail of the shipment in that table row; false when the row
    // is not a shipped roll.
    bool sevkiAc(int satir);

    // Tests put their own detail window in place of the modal one.
    void setDetayAcici(std::function<void(const SevkRaporSatiri&)> acici) {
        detayAcici_ = std::move(acici);
    }

private:
    void kur();

    UygulamaBaglami& baglam_;
    QLineEdit* barkod_;
    QLabel* cevap_;
    TopYeriModeli* model_;
    VeriIzgarasi* izgara_;
    std::function<void(const SevkRaporSatiri&)> detayAcici_;
};
