#pragma once

#include <QIcon>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace kt {

void DugmeResmi(const QIcon& resim, QAbstractButton* dugme);
// Large tooltip of a button: picture, title and notes from the hint table.
void DugmeIpucu(const QIcon& resim, QAbstractButton* dugme, const QString& ipucuKodu,
                bool resimUstte);
void ListeyeEkle(const QString& metin, QComboBox* kutu);
void SayisalKutu(QLineEdit* kutu);
void ImlecYukle();

} // namespace kt
