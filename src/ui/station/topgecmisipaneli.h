#pragma once

#include <QWidget>

class EtiketsizToplar;
class GunlukTopModeli;
class QMenu;
class QTableView;
class QTimer;
class Veritabani;
struct Ayarlar;

// "ÜRETİM (STOK) LİSTESİ": the rolls this machine recorded today, newest
// number first, and the pop-up "SİL" that removes the clicked roll after a
// question, and "Etiketi Tekrar Yazdır" for the clicked roll. Refreshes run
// 200 ms after they are asked for.
class TopGecmisiPaneli : public QWidget {
    Q_OBJECT
public:
    static constexpr int YenilemeMs = 200;

    // etiketsizler: the station's rolls without their label, drawn red.
    TopGecmisiPaneli(Veritabani& vt, const Ayarlar& ayarlar, const EtiketsizToplar& etiketsizler,
                     QWidget* parent = nullptr);

    // Starts the roll-list timer.
    void yenilemeIste();
    // Fills the list now.
    void yenile();
    // Deletes the clicked roll after "Yes"; true when a row was deleted.
    bool seciliTopuSil();

signals:
    void topSayisiDegisti(int adet);
    // A roll left Stok: the next roll number may have changed.
    void topSilindi();
    // "Etiketi Tekrar Yazdır" on the clicked roll.
    void etiketTekrarIstendi(qint64 stokId);

private:
    void satirSecildi(const QModelIndex& hucre);

    Veritabani& vt_;
    const Ayarlar& ayarlar_;
    GunlukTopModeli* model_ = nullptr;
    QTableView* tablo_ = nullptr;
    QMenu* menu_ = nullptr;
    QMenu* modelMenusu_ = nullptr;
    QTimer* zamanlayici_ = nullptr;
    qint64 seciliId_ = 0;
    QString seciliTopNo_;
};
