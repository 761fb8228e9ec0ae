#pragma once

#include "core/admin/ayarkaydi.h"

#include <QDialog>

class GenelSayfa;
class HaberlesmeSayfasi;
class KullaniciSayfasi;
class MailSayfasi;
class QMenu;
class QTabWidget;
class QTimer;
class SayacSayfasi;
class SesKaydedici;
class ZamanliBildirim;
class VeriSayfasi;
class YonetimOrtami;
struct UygulamaBaglami;

// "Genel Ayar": the station's settings on six pages, saved together by
// "  &Kayıt" (the mail page and the user page save their own), and the
// database actions of the reset menu.
class GenelAyarEkrani : public QDialog {
    Q_OBJECT
public:
    GenelAyarEkrani(UygulamaBaglami& baglam, YonetimOrtami& ortam, QWidget* parent = nullptr);

    QMenu* sifirlamaMenusu() const { return sifirlama_; }
    ZamanliBildirim* bildirim() const { return bildirim_; }
    // Loads the next shipment and roll numbers (half a second after opening).
    void sayaclariYukle();

private:
    void sayfalariKur();
    void dugmeleriBagla();
    void sifirlamaMenusunuKur();
    void doldur();
    void kaydet();
    void redGoster(const AyarKaydi::Sonuc& s);
    void mailKaydet();
    void portKontrol();
    void bildir(const QString& baslik, const QString& mesaj);
    // The resets that empty tables; refused in SQL Server mode.
    void tablolariSifirla(const QString& soru, const std::function<void()>& islem,
                          const QString& baslik, const QString& mesaj);
    void herseyiSifirla();
    void tumVerileriSil();
    void stokEkrani(bool cikis);
    void sunucuyaKopyala();
    void kayitIsaretiniSil();
    void simdiDenetle();
    void destek();
    void yardimIndir();
    void sesKayit();

    UygulamaBaglami& baglam_;
    YonetimOrtami& ortam_;
    ZamanliBildirim* bildirim_;
    QMenu* sifirlama_;
    QTabWidget* sekmeler_;
    KullaniciSayfasi* kullanici_ = nullptr;
    HaberlesmeSayfasi* haberlesme_ = nullptr;
    SayacSayfasi* sayac_ = nullptr;
    GenelSayfa* genel_ = nullptr;
    VeriSayfasi* veri_ = nullptr;
    MailSayfasi* mail_ = nullptr;
    QTimer* sayacZamanlayici_;
    SesKaydedici* kaydedici_;
};
