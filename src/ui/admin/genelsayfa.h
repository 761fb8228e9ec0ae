#pragma once

#include <QWidget>
#include <array>

struct Ayarlar;
class IkiSecenek;
class QLabel;
class QLineEdit;
class QTimer;
class QListWidget;
class QPushButton;

// The "Genel" page: printing and barcode modes, the station kind, the four
// signal sounds and the three label templates, the shifts' start hours, and
// the program's own buttons.
class GenelSayfa : public QWidget {
    Q_OBJECT
public:
    GenelSayfa(const QString& programKlasoru, QWidget* parent = nullptr);

    void doldur(const Ayarlar& a);
    void oku(Ayarlar& a) const;
    // Used when a save is refused for choosing both.
    void fasonVeSevkiyatciyiKapat();
    QListWidget* alanListesi() const { return alanlar_; }
    QPushButton* dugme(const QString& ad) const;
    // The line under "  &Şimdi Denetle": the text blinks for six seconds.
    void durumYanSon(const QString& metin);
    void setSesKaydiSuruyor(bool suruyor);

signals:
    void simdiDenetle();
    void sesKayit();
    void destek();
    void yardimIndir();
    void programHakkinda();

private:
    QWidget* sesKutusu();
    QWidget* etiketKutusu();
    QWidget* dugmeKutusu();
    void barkodSistemDegisti();
    void sesSec(int sira);
    void sesCal(int sira);
    void etiketSec(int sira);

    QString programKlasoru_;
    IkiSecenek* raporYazdir_;
    IkiSecenek* lisankon_;
    IkiSecenek* barkodTekil_;
    QListWidget* alanlar_;
    IkiSecenek* fasoncu_;
    IkiSecenek* sevkiyatci_;
    IkiSecenek* cekiListesi_;
    IkiSecenek* sesVer_;
    QLineEdit* vardiyalar_;
    std::array<QLineEdit*, 4> sesler_{};
    std::array<QPushButton*, 4> calDugmeleri_{};
    std::array<QLineEdit*, 3> etiketler_{};
    QLabel* durum_ = nullptr;
    QTimer* yanSon_ = nullptr;
    int yanSonKalan_ = 0;
};
