#pragma once

#include "core/reports/sevkraporsatiri.h"
#include "ui/export/kayitdosyasi.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QDateEdit;
class QPushButton;
class SevkRaporDeposu;
class SevkRaporModeli;
class VeriIzgarasi;
struct UygulamaBaglami;

// "Sevkiyat Raporu": saved shipments of today, of a date range or the latest
// ones; a shipment's detail report opens from here, a shipment can be deleted
// and the list exported as shown.
class SevkRaporEkrani : public QDialog {
    Q_OBJECT
public:
    enum class DosyaTuru { Xls, Html };
    // Opens the detail report of the shipment; the default shows SevkDetayEkrani modally.
    using DetayAcici = std::function<void(const SevkRaporSatiri&)>;

    explicit SevkRaporEkrani(UygulamaBaglami& baglam, QWidget* parent = nullptr);
    ~SevkRaporEkrani() override;

    void bugun();
    void tarihAraligi();
    void tumListe();
    void tumListe2();
    void detayAc();
    void silTiklandi();
    void disaAktar(DosyaTuru tur);

    void setDosyaSecici(kt::DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    void setDosyaAcici(kt::DosyaAcici acici) { dosyaAcici_ = std::move(acici); }
    void setDetayAcici(DetayAcici acici) { detayAcici_ = std::move(acici); }
    // The shipment of the current row; empty when there is none.
    QString seciliSevkNo() const { return secili_.sevkNo; }

private:
    void kur();
    void dugmeleriKur();
    void listele(const std::function<QList<SevkRaporSatiri>()>& oku);
    void filtreVeGruplariKaldir();
    void gecerliSatirDegisti(int satir);
    void satiriYenile(const QString& sevkNo);

    UygulamaBaglami& baglam_;
    std::unique_ptr<SevkRaporDeposu> depo_;
    SevkRaporModeli* model_;
    VeriIzgarasi* izgara_;
    QDateEdit* baslangic_ = nullptr;
    QDateEdit* bitis_ = nullptr;
    QPushButton* tumListe2_ = nullptr;
    QPushButton* detay_ = nullptr;
    SevkRaporSatiri secili_;
    qint64 enEskiId_ = 0;
    kt::DosyaSecici dosyaSecici_;
    kt::DosyaAcici dosyaAcici_;
    DetayAcici detayAcici_;
};
