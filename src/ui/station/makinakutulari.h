#pragma once

#include "core/station/topbarkodu.h"

#include <QStringList>
#include <QWidget>
#include <array>

class MakinaIstasyonu;
class QComboBox;
class QLabel;
struct Ayarlar;

// The station's eight entry boxes: customer, pattern code and label fields
// 1..6, with their drop-down lists, and the bound field's entry rules. The
// customer -> pattern -> fields chain is the station core's; the boxes ask it
// and show its answers. Enter in a box moves the focus on.
class MakinaKutulari : public QWidget {
    Q_OBJECT
public:
    static constexpr int AlanSayisi = 6;

    MakinaKutulari(MakinaIstasyonu& istasyon, const Ayarlar& ayarlar, QWidget* parent = nullptr);

    // Captions from [Panel] Sol_1..6; fields 4..6 only when named. At opening
    // fields 1..3 are shown; later (label settings saved) a blank name for
    // field 3 hides it as well. Also picks up a changed bound field.
    void basliklariGuncelle(bool acilista);
    // Fills the drop-downs (customers, remembered values) and the remembered
    // texts ([Text] 1..8).
    void ilkYukle();

    std::array<QString, 8> metinler() const;
    QString musteri() const;
    QString desenKod() const;
    std::array<QString, AlanSayisi> alanlar() const;
    std::array<bool, AlanSayisi> alanGorunur() const;
    std::array<QStringList, AlanSayisi> alanListeleri() const;
    // Values the record remembered go into the fields' lists as well.
    void listelereEkle(const std::array<QStringList, AlanSayisi>& eklenenler);
    void alaniOdakla(int alan);

    QComboBox* alanKutusu(int alan) const { return alanlar_[std::size_t(alan - 1)]; }

signals:
    // The bound field holds a new value (digits or nothing): the roll number
    // shown must be that lot's.
    void bagliAlanDegisti();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QComboBox* kutu(const QString& ad);
    void musteriSecildi();
    void desenSecildi();
    void alanDegisti(int alan);
    static void listeDoldur(QComboBox* kutu, const QStringList& ogeler);

    MakinaIstasyonu& istasyon_;
    const Ayarlar& ayarlar_;
    BarkodAyari barkod_;
    QLabel* musteriBasligi_ = nullptr;
    QComboBox* musteri_ = nullptr;
    QComboBox* desen_ = nullptr;
    std::array<QLabel*, AlanSayisi> basliklar_{};
    std::array<QComboBox*, AlanSayisi> alanlar_{};
};
