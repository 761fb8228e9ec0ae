#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace kt {

// Sets the button's picture; a null picture leaves the button unchanged.
void DugmeResmi(const QIcon& resim, QAbstractButton* dugme);
// Large tooltip of a button: picture, title and notes from the hint table.
void DugmeIpucu(const QIcon& resim, QAbstractButton* dugme, const QString& ipucuKodu,
                bool resimUstte);
// Adds the text unless an item with exactly that text exists.
void ListeyeEkle(const QString& metin, QComboBox* kutu);
// Digits only, text centred.
void SayisalKutu(QLineEdit* kutu);
// Registers the program's cursors: 99 "arrow" and 98 "none" (blank).
void ImlecYukle();
// A registered cursor; an unknown number gives the arrow.
QCursor Imlec(int no);

} // namespace kt
