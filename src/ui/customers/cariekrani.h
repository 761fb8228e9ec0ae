#pragma once

#include "core/customers/caribakiyesi.h"
#include "ui/widgets/dosyasecici.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class CariDeposu;
class CariTabloModeli;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class ZamanliBildirim;
class Veritabani;
class VeriIzgarasi;

// "CARI HESAP": the customer ledger for one customer or all, with the balance;
// payments, deleting an entry, exports and a print preview of the screen.
class CariEkrani : public QDialog {
    Q_OBJECT
public:
    enum class DosyaTuru { Xls, Html, Pdf };
    using DosyaSecici = kt::DosyaSecici;
    // Shows the preview of the printer's pages, drawn by ciz.
    using OnizlemeGosterici = std::function<void(QWidget* ust, QPrinter& yazici,
                                                 const std::function<void(QPrinter*)>& ciz)>;

    CariEkrani(Veritabani& vt, const QString& kullaniciAdi, const QString& programKlasoru,
               QWidget* parent = nullptr);
    ~CariEkrani() override;

    void yukle(CariBakiyesi::Yukleme yukleme);
    void tumListe();
    void odemeTiklandi();
    void silTiklandi();
    void sagTikSil();
    void disaAktar(DosyaTuru tur);
    void yazdir();

    void setDosyaSecici(DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    void setDosyaAcici(std::function<void(const QString&)> acici) {
        dosyaAcici_ = std::move(acici);
    }
    void setOnizlemeGosterici(OnizlemeGosterici g) { onizleme_ = std::move(g); }
    qint64 seciliId() const { return seciliId_; }

private:
    void dugmeleriKur();
    void izgarayiKur();
    QString onerilenAd() const;
    void pdfYaz(const QString& dosya);
    void ekraniCiz(QPrinter* yazici);

    std::unique_ptr<CariDeposu> depo_;
    QString kullaniciAdi_;
    QString programKlasoru_;
    CariTabloModeli* model_;
    VeriIzgarasi* izgara_;
    QComboBox* firma_;
    QLabel* bakiyeBasligi_;
    QLabel* bakiye_;
    QPushButton* tumListe_ = nullptr;
    ZamanliBildirim* bildirim_;
    qint64 seciliId_ = 0;
    DosyaSecici dosyaSecici_;
    std::function<void(const QString&)> dosyaAcici_;
    OnizlemeGosterici onizleme_;
};
