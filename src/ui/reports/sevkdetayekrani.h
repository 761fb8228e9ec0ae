#pragma once

#include "core/reports/sevkraporsatiri.h"
#include "ui/export/kayitdosyasi.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class MailGonderimi;
class QLabel;
class QPushButton;
class QTableView;
class SevkDetayModeli;
class SayfaliRapor;
class SevkRaporDeposu;
class ZamanliBildirim;
struct UygulamaBaglami;

// The rolls of one saved shipment with its totals and the customer's address,
// turned into documents (packing list, PDF, workbook, web page, a workbook for
// mail); a roll can be taken out of the shipment.
class SevkDetayEkrani : public QDialog {
    Q_OBJECT
public:
    enum class DosyaTuru { Xls, Html };
    // Asks whether the prepared workbook goes out by mail now.
    using MailSorusu = std::function<bool(QWidget* ust, const QString& alici)>;
    // Where a packing list goes: hemen prints at once, otherwise a preview.
    using RaporCikarici = std::function<void(const SayfaliRapor& rapor, bool hemen)>;
    // Opens the pattern-grouped packing list dialog on this shipment's rolls.
    using DesenliAcici = std::function<void(QDialog& dialog)>;

    SevkDetayEkrani(UygulamaBaglami& baglam, const SevkRaporSatiri& sevk,
                    QWidget* parent = nullptr);
    ~SevkDetayEkrani() override;

    void yukle();
    void pdfYaz();
    void disaAktar(DosyaTuru tur);
    void mailAt();
    void yazdirTiklandi();
    void desenliYazdirTiklandi();
    void yaziciyiVarsayilanYap();
    // Asks, then takes the roll of the menu entry out of this shipment.
    void topSilTiklandi();
    // "Stoğa Geri Al": asks, then the chosen roll leaves the shipment, goes
    // back into stock and the customer is credited for it.
    void stogaGeriAlTiklandi();

    void setDosyaSecici(kt::DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    void setDosyaAcici(kt::DosyaAcici acici) { dosyaAcici_ = std::move(acici); }
    void setMailSorusu(MailSorusu soru) { mailSorusu_ = std::move(soru); }
    void setRaporCikarici(RaporCikarici c) { raporCikarici_ = std::move(c); }
    void setDesenliAcici(DesenliAcici a) { desenliAcici_ = std::move(a); }
    const QList<SevkDetaySatiri>& toplar() const;
    // The customer's e-mail address; empty when no customer matched.
    QString musteriMaili() const { return mail_; }

signals:
    // A send started by mailAt has ended.
    void mailGonderildi(bool gitti);

private:
    void kur();
    QLayout* bilgiKutusu();
    void dugmeleriKur();
    void satirSecildi(int satir);
    std::optional<QString> dosyaAl(const QString& filtre, const QString& onerilen,
                                   const QString& uzanti, const QString& bosMesaj);
    void maliGonder(const QString& ekDosya);
    void mailBitti(bool gitti, const QString& hata, const QString& ayrinti);
    void cekiListesiBas();
    // After a change: the shipment's row as the database now holds it.
    void degisiklikSonrasiYukle();

    UygulamaBaglami& baglam_;
    SevkRaporSatiri sevk_;
    std::unique_ptr<SevkRaporDeposu> depo_;
    SevkDetayModeli* model_;
    QTableView* izgara_;
    QAction* silEylemi_;
    QAction* geriAlEylemi_;
    QComboBox* yazicilar_ = nullptr;
    ZamanliBildirim* uyari_;
    QPushButton* mailDugmesi_ = nullptr;
    QLabel* adres_ = nullptr;
    QLabel* topSayi_ = nullptr;
    QLabel* metraj_ = nullptr;
    QLabel* kupon_ = nullptr;
    QLabel* kg_ = nullptr;
    QString mail_;
    kt::DosyaSecici dosyaSecici_;
    kt::DosyaAcici dosyaAcici_;
    MailSorusu mailSorusu_;
    RaporCikarici raporCikarici_;
    DesenliAcici desenliAcici_;
    MailGonderimi* gonderim_;
    int seciliSatir_ = -1;
    QString bekleyenBaslik_;
};
