#pragma once

#include "core/station/etikettekrari.h"
#include "ui/export/kayitdosyasi.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class StokDeposu;
class StokTabloModeli;
class Veritabani;
class VeriIzgarasi;

// "STOK DURUMU": every roll in stock, newest first, with totals; a roll can be
// deleted and the list exported as shown.
class StokEkrani : public QDialog {
    Q_OBJECT
public:
    enum class DosyaTuru { Xls, Html };
    using DosyaSecici = kt::DosyaSecici;

    StokEkrani(Veritabani& vt, const std::array<QString, 6>& dataBasliklari,
               const QString& programKlasoru, QWidget* parent = nullptr);
    ~StokEkrani() override;

    void yukle();
    void silTiklandi();
    void disaAktar(DosyaTuru tur);
    void setDosyaSecici(DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    void setDosyaAcici(std::function<void(const QString&)> acici) {
        dosyaAcici_ = std::move(acici);
    }
    QString seciliBarkod() const { return seciliBarkod_; }
    // Reprints a stored roll's label; given, the grid gets the pop-up entry
    // "Etiketi Tekrar Yazdır".
    void setEtiketTekrari(std::function<EtiketTekrarSonucu(qint64)> tekrar);
    // The chosen roll's label again; false when no roll is chosen or nothing printed.
    bool etiketiTekrarYazdir();

private:
    void dugmeleriKur();
    void sutunlariAyarla();

    std::unique_ptr<StokDeposu> depo_;
    bool sqlite_;
    std::array<QString, 6> dataBasliklari_;
    QString programKlasoru_;
    StokTabloModeli* model_;
    VeriIzgarasi* izgara_;
    QLabel* durum_;
    QString seciliBarkod_;
    qint64 seciliId_ = 0;
    DosyaSecici dosyaSecici_;
    std::function<void(const QString&)> dosyaAcici_;
    std::function<EtiketTekrarSonucu(qint64)> etiketTekrari_;
};
