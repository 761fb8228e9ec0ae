#pragma once

#include <QWidget>

struct Ayarlar;
class IkiSecenek;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// The "Veri Turu" page: SQLite or a server (SQL Server or PostgreSQL), where
// the SQLite file lives, the copy to the server and the stock transfer entries.
class VeriSayfasi : public QWidget {
    Q_OBJECT
public:
    VeriSayfasi(const QString& programAdi, QMenu* sifirlamaMenusu, QWidget* parent = nullptr);

    void doldur(const Ayarlar& a, bool sqliteModu);
    // NetYer, NetBool and SunucuTuru.
    void oku(Ayarlar& a) const;
    bool sqlServerSecili() const;
    bool kendiPc() const;
    // Shows the folder in red when the program is not there.
    bool netYoluDenetle();

signals:
    void sunucuyaKopyala();
    void stokCikis();
    void stokGiris();
    void yedektenGeriYukle();
    // "Bağlantıyı Dene" with the server chosen on the page.
    void baglantiDenensin();

private:
    QGroupBox* sqliteKutusu();
    QGroupBox* sunucuKutusu();
    void modDegisti(bool sqlServer);
    void kendiPcDegisti(bool isaretli);
    void klasorSec();

    QString programAdi_;
    QMenu* sifirlamaMenusu_;
    bool dolduruluyor_ = false;
    IkiSecenek* mod_;
    QGroupBox* sqlite_;
    QGroupBox* sunucu_;
    QLineEdit* netYer_;
    QPushButton* netSec_;
    QCheckBox* kendiPc_;
    QComboBox* sunucuTuru_;
    QPushButton* temizle_;
};
