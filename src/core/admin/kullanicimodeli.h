#pragma once

#include "core/grid/kayittablomodeli.h"
#include "kullanicideposu.h"

// The user list of the settings screen. Passwords are never shown: the
// "Şifre" column holds a fixed mask, whatever form `Kod` has. Rights show a
// mark and give a boolean as their raw value. No empty row: the page hides its
// row buttons until a user is chosen.
class KullaniciModeli : public KayitTabloModeli<Kullanici> {
public:
    enum Sutun { No, Kulanici, Sifre, Admin, Planlama, Sevkiyat, Raporlama, MetreMakina };
    static inline const QString kMaske = QStringLiteral("******");

    explicit KullaniciModeli(QObject* ust = nullptr);

protected:
    QVariant deger(const Kullanici& k, int sutun) const override;
    QVariant hamDeger(const Kullanici& k, int sutun) const override;
};
