#pragma once

#include "core/grid/kayittablomodeli.h"
#include "istasyondeposu.h"

class EtiketsizToplar;

// "ÜRETİM (STOK) LİSTESİ": today's rolls of this machine. No running number:
// the roll number leads; the headings of label fields 1..3 follow the settings.
class GunlukTopModeli : public KayitTabloModeli<GunlukTop> {
public:
    enum Sutun { TopNo, Musteri, Alan1, Alan2, Alan3, Metraj, Kg, Saat };

    explicit GunlukTopModeli(QObject* ust = nullptr);

    void setAlanBasliklari(const std::array<QString, 3>& basliklar);

    // Rolls stored without their label: their rows are drawn red with the
    // reason as their tip, until the mark is cleared.
    void setEtiketsizler(const EtiketsizToplar* etiketsizler);
    // The reason, empty when the roll's label was printed.
    QString etiketHatasi(int satir) const;

    QVariant data(const QModelIndex& hucre, int rol = Qt::DisplayRole) const override;

protected:
    QVariant deger(const GunlukTop& t, int sutun) const override;
    QVariant hamDeger(const GunlukTop& t, int sutun) const override;

private:
    const EtiketsizToplar* etiketsizler_ = nullptr;
};
