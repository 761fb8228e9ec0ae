#pragma once

#include <QDialog>

class CariDeposu;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ZamanliBildirim;

// "Nakit Hareketi": money received from ("PARA AL") or paid to ("PARA VER")
// one customer, stored as one ledger row.
class NakitHareketiPenceresi : public QDialog {
    Q_OBJECT
public:
    NakitHareketiPenceresi(CariDeposu& depo, const QString& firmaAd, const QString& kullaniciAdi,
                           QWidget* parent = nullptr);

    void kayitTiklandi();

private:
    void turDegisti();

    CariDeposu& depo_;
    QString firmaAd_;
    QString kullaniciAdi_;
    ZamanliBildirim* bildirim_;
    QRadioButton* al_;
    QRadioButton* ver_;
    QLabel* tutarEtiketi_;
    QLineEdit* tutar_;
    QLineEdit* aciklama_;
    QPushButton* kayit_;
};
