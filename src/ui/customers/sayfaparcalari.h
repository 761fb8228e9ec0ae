#pragma once

#include <QString>

class EnterSekmesi;
class QAbstractItemModel;
class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;
class ZamanliBildirim;

// Pieces both pages of the customer screen are built from.
namespace SayfaParcalari {

// The page's buttons: "Ekle", "Kapat", "Yardım" in a row at the right, and
// "Sil" for the selector line.
struct Dugmeler {
    QPushButton* ekle;
    QPushButton* kapat;
    QPushButton* yardim;
    QPushButton* sil;
    QBoxLayout* sira;
};
Dugmeler dugmeler(QWidget* ust);
// The selector line: a caption, the selector and "Sil".
QBoxLayout* secimSatiri(const QString& etiket, QComboBox* secici, QPushButton* sil, QWidget* ust);

// A button with its large tooltip from the hint table.
QPushButton* dugme(const QString& metin, const QString& ad, const QString& ipucuKodu, QWidget* ust);
// An entry field of limited length in which Enter moves on.
QLineEdit* alan(const QString& ad, int enBoy, EnterSekmesi* enter, QWidget* ust);
// A warning in the screen's timed notice.
void uyar(ZamanliBildirim& bildirim, const QString& baslik, const QString& metin);
// A read-only grid that selects whole rows, one at a time.
QTableView* tablo(const QString& ad, QAbstractItemModel* model, QWidget* ust);

} // namespace SayfaParcalari
