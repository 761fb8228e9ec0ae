#pragma once

#include "core/admin/kullanicideposu.h"

#include <QWidget>

class KullaniciModeli;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class ZamanliBildirim;

// The " Kullanıcı " page of the settings screen: the user list with adding,
// updating and removing users and changing their passwords and rights.
class KullaniciSayfasi : public QWidget {
    Q_OBJECT
public:
    // girisAnahtari: the key of the login look-up tags (KullaniciDeposu); the
    // settings screen passes the context's, so new passwords are found at once.
    explicit KullaniciSayfasi(Veritabani& vt, QWidget* parent = nullptr,
                              QByteArray girisAnahtari = {});

    // Reloads the list from the database (also when the page is shown).
    void yenile();
    KullaniciModeli* model() const { return model_; }

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void satirSecildi();
    void kayit();
    void sil();
    void sifreDegistir();
    void yetkiDegistir();

    Veritabani& vt_;
    KullaniciDeposu depo_;
    KullaniciModeli* model_;
    ZamanliBildirim* bildirim_;
    QLineEdit* ad_;
    QLineEdit* sifre_;
    std::array<QCheckBox*, 5> kutular_{};
    QPushButton* kayit_;
    QPushButton* sil_;
    QPushButton* sifreDegistir_;
    QPushButton* yetkiDegistir_;
    QTableView* tablo_;
};
