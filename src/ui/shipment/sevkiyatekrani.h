#pragma once

#include "core/shipment/sevkoturumu.h"
#include "ui/widgets/dosyasecici.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class GenelListeModeli;
class GirisPaneli;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class SayfaliRapor;
class SeriPort;
class SevkDeposu;
class ZamanliBildirim;
class VeriIzgarasi;
struct EklemeSonucu;
struct UygulamaBaglami;

// "Sevkiyat": one shipment for one customer, built by scanning rolls and saved
// with "&Kayıt". The rules live in SevkOturumu, SevkListesi, TopEkleyici and
// SevkKaydi; this screen wires them to the widgets and shows their outcomes.
class SevkiyatEkrani : public QDialog {
    Q_OBJECT
public:
    static constexpr int OdakSuresiMs = 5000;

    explicit SevkiyatEkrani(UygulamaBaglami& baglam, QWidget* parent = nullptr);
    ~SevkiyatEkrani() override;

    const SevkListesi& liste() const { return oturum_.liste(); }
    QString sonOkunan() const;
    int gunlukSayi() const { return oturum_.gunlukSayi(); }
    void setMusteriYuklemeSuresi(int ms) { musteriZamani_.setInterval(ms); }

    // Where the standard packing list goes: hemenYazdir prints at once, else
    // the preview. Tests take the report here instead.
    using RaporCikarici = std::function<void(const SayfaliRapor& rapor, bool hemenYazdir)>;
    void setRaporCikarici(RaporCikarici c) { raporCikarici_ = std::move(c); }
    // The save dialog of the general-list exports.
    using DosyaSecici = kt::DosyaSecici;
    void setDosyaSecici(DosyaSecici s) { dosyaSecici_ = std::move(s); }
    void setDosyaAcici(std::function<void(const QString&)> a) { dosyaAcici_ = std::move(a); }

    void topuEkle();             // add the roll in the barcode field
    void kaydet();               // save
    void genelListeyiYazdir();   // general list
    void standartCekiyiYazdir(); // standard packing list
    void desenliCekiyiAc();      // pattern-grouped packing list
    void genelListeyiXlsYaz();   // general list to a spreadsheet
    void genelListeyiHtmlYaz();  // general list to a web page

protected:
    void closeEvent(QCloseEvent* olay) override;
    void reject() override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* musteriKutusu();
    QWidget* barkodKutusu();
    QWidget* dugmeKutusu();
    void sayfalariKur();
    void durumCubuguKur();
    void acilis();
    void PortBak();
    void musterileriYukle();
    void ComboBox_MusChange(const QString& metin);
    void CommPortBarkodReceiveData(const QByteArray& parca);
    void Button_BatClick(bool basili);
    void sonucuGoster(const EklemeSonucu& s);
    void satirYaz(int nm, bool isaretli = false);
    void dahilDegisti(int nm, bool dahil, int listeNo);
    void toplamlariYaz();
    void sesCal(int no) const;
    void musteriSecilmediUyarisi(const QString& metin);
    void vosGoster(const QString& baslik, const QString& metin);
    void genelListeyiAktar(bool xls);
    void durum(int panel, const QString& metin, const QColor& renk = {});
    bool kapatilabilir();
    void sevkNoGoster();
    // A packing list went out under that number.
    void yazildi(qint64 sevkNo);

    UygulamaBaglami& baglam_;
    std::unique_ptr<SevkDeposu> depo_;
    SevkOturumu oturum_;

    QComboBox* musteri_ = nullptr;
    QLabel* musteriBasligi_ = nullptr;
    QLineEdit* adres_ = nullptr;
    QLabel* mail_ = nullptr;
    QLabel* birimFiyat_ = nullptr;
    QPushButton* kontrol_ = nullptr;
    QLineEdit* barkod_ = nullptr;
    QPushButton* kilit_ = nullptr;
    QLabel* sonOkunanEtiketi_ = nullptr;
    QLabel* sonOkunan_ = nullptr;
    QLabel* topSayisiEtiketi_ = nullptr;
    QLabel* topSayisi_ = nullptr;
    QLabel* metraj_ = nullptr;
    QLabel* kupon_ = nullptr;
    QLabel* kg_ = nullptr;
    QLabel* girisBasligi_ = nullptr;
    QTabWidget* sayfalar_ = nullptr;
    std::array<GirisPaneli*, SevkListesi::ListeSayisi> listeler_{};
    VeriIzgarasi* genelIzgara_ = nullptr;
    GenelListeModeli* genelModel_ = nullptr;
    QPushButton* kayit_ = nullptr;
    QPushButton* listele_ = nullptr;
    QPushButton* yazdir_ = nullptr;
    QPushButton* dYazdir_ = nullptr;
    QComboBox* yazicilar_ = nullptr;
    std::array<QLabel*, 14> paneller_{};
    SeriPort* port_ = nullptr;
    ZamanliBildirim* vos_ = nullptr;
    QTimer odak_;
    QTimer musteriZamani_;
    RaporCikarici raporCikarici_;
    DosyaSecici dosyaSecici_;
    std::function<void(const QString&)> dosyaAcici_;
};
