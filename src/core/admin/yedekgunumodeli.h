#pragma once

#include "core/grid/kayittablomodeli.h"
#include "yedekgeriyukleme.h"

// The days of "Yedekten Geri Yükle", with what each copy holds, and the files
// earlier restores kept aside, with their time. A copy that cannot be read
// says so in its shipment columns. No empty row: nothing to choose is told by
// the screen.
class YedekGunuModeli : public KayitTabloModeli<YedekGunu> {
public:
    enum Sutun { No, Gun, Boyut, SevkSayisi, SonSevkNo, Tur };

    explicit YedekGunuModeli(QObject* ust = nullptr);

    // "840 KB", "12.40 MB".
    static QString boyutMetni(qint64 bayt);
    // "14.12.2026", or for a kept file "14.12.2026 18:40:05".
    static QString zamanMetni(const YedekGunu& y);

protected:
    QVariant deger(const YedekGunu& y, int sutun) const override;
    QVariant hamDeger(const YedekGunu& y, int sutun) const override;
};
