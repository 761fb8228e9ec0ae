#pragma once

#include <QString>

class QAbstractItemModel;
class QPushButton;
class QTableView;
class QWidget;

// Pieces both pages of the customer screen are built from.
namespace SayfaParcalari {

// A button with its large tooltip from the hint table.
QPushButton* dugme(const QString& metin, const QString& ad, const QString& ipucuKodu, QWidget* ust);
// A read-only grid that selects whole rows, one at a time.
QTableView* tablo(const QString& ad, QAbstractItemModel* model, QWidget* ust);

} // namespace SayfaParcalari
