#pragma once

#include "core/reports/uretimraporlayici.h"
#include "core/reports/uretimraporu.h"
#include "ui/export/kayitdosyasi.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class UretimGrafigi;
class UretimRaporuModeli;
class VeriIzgarasi;
struct UygulamaBaglami;

// "Üretim Raporu": what each machine folded in a period, per day and machine,
// shift, customer or lot, as a chart with the same figures in the grid below.
class UretimRaporuEkrani : public QDialog {
    Q_OBJECT
public:
    enum class DosyaTuru { Xls, Html, Pdf };

    explicit UretimRaporuEkrani(UygulamaBaglami& baglam, QWidget* parent = nullptr);

    // The list as shown (.xls or .xlsx, .html), or a PDF page with the chart and the list.
    void disaAktar(DosyaTuru tur);
    void setDosyaSecici(kt::DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    void setDosyaAcici(kt::DosyaAcici acici) { dosyaAcici_ = std::move(acici); }

    // Reads the chosen period and grouping again.
    void yenile();
    const UretimRaporu& rapor() const { return rapor_; }
    UretimGrafigi* grafik() const { return grafik_; }
    VeriIzgarasi* izgara() const { return izgara_; }

private:
    void kur();
    void dugmeleriKur();
    void donemDegisti();

    UygulamaBaglami& baglam_;
    UretimRaporu rapor_;
    UretimRaporuModeli* model_;
    VeriIzgarasi* izgara_;
    UretimGrafigi* grafik_;
    QComboBox* donem_ = nullptr;
    QComboBox* gruplama_ = nullptr;
    QDateEdit* baslangic_ = nullptr;
    QDateEdit* bitis_ = nullptr;
    QLabel* not_ = nullptr;
    kt::DosyaSecici dosyaSecici_;
    kt::DosyaAcici dosyaAcici_;
};
