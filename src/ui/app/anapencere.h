#pragma once

#include "core/app/anamenu.h"
#include "core/app/veritabaniacici.h"
#include "core/config/uygulamabaglami.h"

#include <QDate>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class ProgramAcilisi;
class TasiyiciPencere;

// The main window: login box and main menu in one. It works on the context the
// start-up built and opens every screen modally.
class AnaPencere : public QWidget {
    Q_OBJECT
public:
    // Who is at the window: nobody; a user who just logged in; a user to whom
    // "&Tamam" offers "LOG OUT", from the first time the window is shown again
    // after the login.
    enum class GirisDurumu { Bos, Girdi, CikisSunuluyor };
    // The login line while nobody is logged in.
    static inline const QString GirisMetni = QStringLiteral("GIRIŞ ŞİFRENİZİ GİRİNİZ...");

    // Shows what came of the start-up (its messages, the database panel) and
    // works on its context from then on.
    AnaPencere(ProgramAcilisi& acilis, TasiyiciPencere* anaEkran, QWidget* parent = nullptr);

    UygulamaBaglami& baglam() { return baglam_; }
    QMenu* raporMenusu() const { return raporMenusu_; }
    QString durumPaneli(int no) const;
    GirisDurumu girisDurumu() const { return girisDurumu_; }
    // Also sets the caption of "&Tamam" that goes with the state.
    void setGirisDurumu(GirisDurumu durum);
    // Runs one step of opening a screen: used by every main button.
    void ekranAc(const std::function<QDialog*(QWidget*)>& olustur, bool sevkiyat = false);

signals:
    // Enter in the password box or "&Tamam" with a password typed.
    void girisIstendi(const QString& sifre);
    // "LOG OUT" pressed while a user is logged in.
    void cikisIstendi();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void arayuzuKur();
    QWidget* girisBolumu();
    QWidget* dugmeBolumu();
    QWidget* durumCubugu();
    void olustur(const ProgramAcilisi& acilis);
    void konumla();
    void veritabaniniGoster(const VeritabaniAcici::Sonuc& sonuc);
    void ayarDosyasiOkunamadi();
    // guncelIse gets the "up to date" text (the settings screen shows it).
    void surumDenetle(const std::function<void(const QString&)>& guncelIse = {});
    void dugmeleriBagla();
    // Opens the screen a main button was told to open.
    void menuEkraniAc(AnaMenu::Ekran ekran);
    void saatiGuncelle();
    void tamamTiklandi();
    void raporlamaTiklandi();
    void uzakMasaustuTiklandi();
    void urunBilgisiGoster();
    void setDurumPaneli(int no, const QString& html);

    UygulamaBaglami& baglam_;
    TasiyiciPencere* anaEkran_;
    QLineEdit* sifre_ = nullptr;
    QPushButton* tamam_ = nullptr;
    QLabel* girisEtiketi_ = nullptr;
    QPushButton* metreMakina_ = nullptr;
    QPushButton* planlama_ = nullptr;
    QPushButton* sevkiyat_ = nullptr;
    QPushButton* raporlama_ = nullptr;
    QPushButton* admin_ = nullptr;
    QPushButton* kapat_ = nullptr;
    QPushButton* yardim_ = nullptr;
    QPushButton* uzakMasaustu_ = nullptr;
    QLabel* urunEtiketi_ = nullptr;
    QLabel* guncellemeEtiketi_ = nullptr;
    QMenu* raporMenusu_ = nullptr;
    QList<QLabel*> paneller_;
    QList<QString> panelMetinleri_;
    QTimer* saat_ = nullptr;
    QTimer* acilis_ = nullptr;
    QPoint surukleBaslangici_;
    GirisDurumu girisDurumu_ = GirisDurumu::Bos;
};
