#pragma once

#include <QWidget>
#include <array>

struct Ayarlar;
class PortSecici;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Haberleşme" page: the ports of the reader, the counter and the label
// printer, the counter model and the printer language, and the device behind
// each port number ([Portlar]).
class HaberlesmeSayfasi : public QWidget {
    Q_OBJECT
public:
    explicit HaberlesmeSayfasi(QWidget* parent = nullptr);

    void doldur(const Ayarlar& a);
    void oku(Ayarlar& a) const;
    // The four port panels' choices of the ports that did not open are disabled
    // (the scale panel is on the counters page and handed in).
    void portlariKapat(const QStringList& acilamayanlar);
    QList<PortSecici*> portPanelleri() const;

signals:
    void portKontrolIstendi();

private:
    void sayacVarDegisti();
    void yaziciPortuDegisti();

    PortSecici* barkod_;
    PortSecici* metre_;
    PortSecici* yazici_;
    QRadioButton* hiz9600_;
    QRadioButton* hiz115200_;
    QComboBox* sayacTip_;
    QRadioButton* sayacVar_;
    QRadioButton* sayacYok_;
    QWidget* otoPortKutusu_;
    QRadioButton* otoEvet_;
    QRadioButton* otoHayir_;
    QRadioButton* windows_;
    QRadioButton* dos_;
    std::array<QRadioButton*, 3> dil_{};
    QComboBox* yazicilar_;
    QPushButton* yaziciAyarla_;
    std::array<QLineEdit*, 10> comYollari_{};
    QLineEdit* lptYolu_;
};
