#pragma once

#include <QDialog>

struct Ayarlar;
class DesenSayfasi;
class MusteriDeposu;
class MusteriSayfasi;
class QTabWidget;
class ZamanliBildirim;
class Veritabani;

// "Müsteri Tanimlama Formu": the customers with their coupon price, and each
// customer's pattern codes, on two pages. Given the settings, a saved name too
// long for the station's label is told.
class MusteriEkrani : public QDialog {
    Q_OBJECT
public:
    explicit MusteriEkrani(Veritabani& vt, QWidget* parent = nullptr,
                           const Ayarlar* ayarlar = nullptr);
    ~MusteriEkrani() override;

    // Loads both lists; runs once shortly after opening and after every customer change.
    void yukle();

private:
    std::unique_ptr<MusteriDeposu> depo_;
    ZamanliBildirim* bildirim_;
    QTabWidget* sayfalar_;
    MusteriSayfasi* musteriSayfasi_;
    DesenSayfasi* desenSayfasi_;
};
