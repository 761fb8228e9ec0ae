#pragma once

#include <QWidget>

struct Ayarlar;
class DesenTabloModeli;
class MusteriDeposu;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class ZamanliBildirim;

// Page "Desen Islemleri": the pattern codes of a customer.
class DesenSayfasi : public QWidget {
    Q_OBJECT
public:
    // Without settings no label is checked.
    DesenSayfasi(MusteriDeposu& depo, ZamanliBildirim& bildirim, const Ayarlar* ayarlar,
                 QWidget* parent = nullptr);

    // Shows every pattern and offers the given customers in the selector.
    void yukle(const QStringList& musteriAdlari);

signals:
    void kapatIstendi();

private:
    void musteriDegisti(const QString& musteri);
    void musterininDesenleriniYukle();
    void ekleTiklandi();
    void silTiklandi();
    void satirSecildi(const QModelIndex& hucre);
    void sayiyiGoster();

    MusteriDeposu& depo_;
    ZamanliBildirim& bildirim_;
    const Ayarlar* ayarlar_;
    DesenTabloModeli* model_;
    QComboBox* musteri_;
    QComboBox* kodSecici_;
    QTableView* tablo_;
    QLineEdit* kod_;
    QLineEdit* desenAd_;
    QLineEdit* varyant_;
    QLabel* sayi_;
};
