#pragma once

#include "export/kayitdosyasi.h"
#include "reports/sevkraporsatiri.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class SevkDetayModeli;
class SevkRaporDeposu;
class TVos_Dialog;
struct UygulamaBaglami;

// The rolls of one saved shipment with its totals and the customer's address,
// turned into documents (packing list, PDF, workbook, web page, a workbook for
// mail); a roll can be taken out of the shipment.
class TFormRDetay : public QDialog {
    Q_OBJECT
public:
    enum class DosyaTuru { Xls, Html };
    // Asks whether the prepared workbook goes out by mail now.
    using MailSorusu = std::function<bool(QWidget* ust, const QString& alici)>;

    TFormRDetay(UygulamaBaglami& baglam, const SevkRaporSatiri& sevk, QWidget* parent = nullptr);
    ~TFormRDetay() override;

    void yukle();
    void pdfYaz();
    void disaAktar(DosyaTuru tur);
    void mailAt();
    void yazdirTiklandi();
    void desenliYazdirTiklandi();
    void yaziciyiVarsayilanYap();
    // Asks, then takes the roll of the menu entry out of this shipment.
    void topSilTiklandi();

    void setDosyaSecici(kt::DosyaSecici secici) { dosyaSecici_ = std::move(secici); }
    void setDosyaAcici(kt::DosyaAcici acici) { dosyaAcici_ = std::move(acici); }
    void setMailSorusu(MailSorusu soru) { mailSorusu_ = std::move(soru); }
    const QList<SevkDetaySatiri>& toplar() const;
    // The customer's e-mail address; empty when no customer matched.
    QString musteriMaili() const { return mail_; }

private:
    void kur();
    QLayout* bilgiKutusu();
    void dugmeleriKur();
    void satirSecildi(int satir);
    std::optional<QString> dosyaAl(const QString& filtre, const QString& onerilen,
                                   const QString& uzanti, const QString& bosMesaj);
    void maliGonder(const QString& ekDosya);
    // Both wait for the packing-list renderer.
    void cekiListesiBas();
    void desenliCekiListesiAc();

    UygulamaBaglami& baglam_;
    SevkRaporSatiri sevk_;
    std::unique_ptr<SevkRaporDeposu> depo_;
    SevkDetayModeli* model_;
    QTableView* izgara_;
    QAction* silEylemi_;
    QComboBox* yazicilar_ = nullptr;
    TVos_Dialog* uyari_;
    QPushButton* mailDugmesi_ = nullptr;
    QLabel* adres_ = nullptr;
    QLabel* topSayi_ = nullptr;
    QLabel* metraj_ = nullptr;
    QLabel* kupon_ = nullptr;
    QString mail_;
    kt::DosyaSecici dosyaSecici_;
    kt::DosyaAcici dosyaAcici_;
    MailSorusu mailSorusu_;
    bool gonderiliyor_ = false;
};
