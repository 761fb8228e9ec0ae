#pragma once

#include "core/app/girisyoneticisi.h"
#include "ui/widgets/zamanlibildirim.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class AnaPencere;
struct UygulamaBaglami;

// Wires the login into the main window: turns "&Tamam" and "LOG OUT" into calls
// on the login and shows their results on the window's label and buttons.
class GirisDenetleyici : public QObject {
    Q_OBJECT
public:
    GirisDenetleyici(AnaPencere& form, Veritabani& vt, UygulamaBaglami& baglam);

    // Called when the third failure ends the run; tests put their own in place.
    void setSonlandirma(std::function<void()> sonlandir) { sonlandir_ = std::move(sonlandir); }
    // The "STOP" box of wrong passwords: none before the first.
    ZamanliBildirim* durBildirimi() const { return dur_; }
    static constexpr int kDurSuresiMs = 3000;
    const GirisYoneticisi& yonetici() const { return yonetici_; }

    // On a database without users, offers to create the first one.
    void ilkKullaniciyiSor();

    void girisYap(const QString& sifre);
    void cikisYap();

private:
    void dugmeleriAyarla(const Yetkiler& yetkiler);
    void yanlisSifre(const GirisSonucu& s);

    AnaPencere& form_;
    Veritabani& vt_;
    UygulamaBaglami& baglam_;
    GirisYoneticisi yonetici_;
    std::function<void()> sonlandir_;
    QPointer<ZamanliBildirim> dur_;
    QLineEdit* sifre_;
    QLabel* etiket_;
    std::array<QPushButton*, 5> dugmeler_;
};
