#pragma once

#include <QWidget>
#include <array>

struct Ayarlar;
class PortSecici;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The "Sayaç" page: next shipment and roll numbers, the machine number behind
// its lock, the four coupon bounds, the scale's port and the daily backup.
class SayacSayfasi : public QWidget {
    Q_OBJECT
public:
    SayacSayfasi(QMenu* sifirlamaMenusu, QWidget* parent = nullptr);

    void doldur(const Ayarlar& a, bool sqliteModu);
    void oku(Ayarlar& a) const;
    void sayaclariGoster(qint64 sevkNo, qint64 topNo);
    PortSecici* tartiPanel() const { return tarti_; }

private:
    void kilidiAc();
    void sinirDegisti();

    QLabel* sevkNo_;
    QLabel* topNo_;
    QLineEdit* makinaNo_;
    QPushButton* kilit_;
    std::array<QSpinBox*, 4> kupon_{};
    std::array<QLabel*, 2> altSinirlar_{};
    PortSecici* tarti_;
    QWidget* yedekKutusu_;
    QRadioButton* yedekVar_;
    QRadioButton* yedekYok_;
};
