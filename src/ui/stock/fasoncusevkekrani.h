#pragma once

#include "core/stock/stokcikismodeli.h"
#include "ui/widgets/dosyasecici.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class StokAktarimDeposu;
class Veritabani;
class VeriIzgarasi;

// "FASONCU SEVKIYATI": the stock of a contract finisher; the selected rolls go
// into the transfer file "Data/Stok.xml", and a kept copy of their own, and
// leave the stock.
class FasoncuSevkEkrani : public QDialog {
    Q_OBJECT
public:
    using DosyaSecici = kt::DosyaSecici;

    FasoncuSevkEkrani(Veritabani& vt, const std::array<QString, 6>& dataBasliklari,
                      const QString& programKlasoru, QWidget* parent = nullptr);
    ~FasoncuSevkEkrani() override;

    void yukle();
    void kayitTiklandi();
    void setDosyaSecici(DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    QString aktarimDosyasi() const;
    const QString& saklananDosya() const { return saklananDosya_; }
    StokCikisModeli* model() const { return model_; }

private:
    QLayout* seciciSatiri();
    void dugmeleriKur();
    void menuKur();
    void menuBasliklariniKur(int satir);
    void basligiGuncelle();
    void kopyala();

    Veritabani& vt_;
    std::unique_ptr<StokAktarimDeposu> depo_;
    QString programKlasoru_;
    StokCikisModeli* model_;
    VeriIzgarasi* izgara_;
    QComboBox* musteri_;
    QDateEdit* tarih_;
    QLabel* durum_;
    QMenu* menu_;
    QMenu* musteriMenusu_ = nullptr;
    QMenu* dataMenusu_ = nullptr;
    QPushButton* kayit_ = nullptr;
    QPushButton* kopyala_ = nullptr;
    QString saklananDosya_; // the last transfer's own file
    DosyaSecici dosyaSecici_;
};
