#pragma once

#include "core/stock/aktarimtablomodeli.h"
#include "ui/widgets/dosyasecici.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QPushButton;
class StokAktarimDeposu;
class Veritabani;
class VeriIzgarasi;

// "GELEN DATALARI STOKA AL": shows a transfer file beside the local stock and
// takes its rolls that are not yet in stock.
class StokAlmaEkrani : public QDialog {
    Q_OBJECT
public:
    using DosyaSecici = kt::DosyaSecici;

    StokAlmaEkrani(Veritabani& vt, const std::array<QString, 6>& dataBasliklari,
                   QWidget* parent = nullptr);
    ~StokAlmaEkrani() override;

    void yukle();
    void dataGosterTiklandi();
    void kayitTiklandi();
    void setDosyaSecici(DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    AktarimTabloModeli* stokModeli() const { return stok_; }
    AktarimTabloModeli* gelenModeli() const { return gelen_; }

private:
    void dugmeleriKur();
    VeriIzgarasi* izgaraKur(const char* ad, AktarimTabloModeli* model,
                            const std::array<QString, 6>& dataBasliklari);

    Veritabani& vt_;
    std::unique_ptr<StokAktarimDeposu> depo_;
    AktarimTabloModeli* stok_;
    AktarimTabloModeli* gelen_;
    QWidget* gelenPaneli_;
    QPushButton* kayit_;
    DosyaSecici dosyaSecici_;
};
