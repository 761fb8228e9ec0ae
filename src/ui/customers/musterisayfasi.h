#pragma once

#include "core/customers/musterikaydi.h"

#include <QWidget>

struct Ayarlar;
class EnterSekmesi;
class MusteriDeposu;
class MusteriTabloModeli;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class ZamanliBildirim;

// Page "Müsteri Kaydi": add, change and retire customers.
class MusteriSayfasi : public QWidget {
    Q_OBJECT
public:
    // Without settings no label is checked.
    MusteriSayfasi(MusteriDeposu& depo, ZamanliBildirim& bildirim, const Ayarlar* ayarlar,
                   QWidget* parent = nullptr);

    // Reloads the grid and the selector; returns the active customers' names.
    QStringList yukle();

signals:
    void musterilerDegisti();
    void kapatIstendi();

private:
    void ekleTiklandi();
    void silTiklandi();
    void satirSecildi(const QModelIndex& hucre);
    void mailDegisti(const QString& metin);
    void alanlariTemizle();
    MusteriKaydi girdi() const;

    MusteriDeposu& depo_;
    ZamanliBildirim& bildirim_;
    const Ayarlar* ayarlar_;
    MusteriTabloModeli* model_;
    EnterSekmesi* enter_;
    QComboBox* secici_;
    QTableView* tablo_;
    QLineEdit* ad_;
    QLineEdit* adres_;
    QLineEdit* mail_;
    QLineEdit* birimFiyat_;
    QLineEdit* tel_;
    QLineEdit* yetkili_;
    QLabel* sayi_;
};
