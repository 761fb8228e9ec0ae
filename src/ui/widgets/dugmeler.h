#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kt {

// Sets the button's picture; a null picture leaves the button unchanged.
void DugmeResmi(const QIcon& resim, QAbstractButton* dugme);
// Large tooltip of a button: picture, title and notes from the hint table.
void DugmeIpucu(const QIcon& resim, QAbstractButton* dugme, const QString& ipucuKodu,
                bool resimUstte);
// Digits only, text centred.
void SayisalKutu(QLineEdit* kutu);
// An amount of money: up to nine digits, then "." or "," and up to four
// decimals; letters never get in.
void TutarKutusu(QLineEdit* kutu);

// A push button with its caption and object name, a child of ust.
QPushButton* AdliDugme(const QString& metin, const QString& ad, QWidget* ust);
// A push button with its object name and the large tooltip of its hint code
// (none when the code is empty), a child of ust.
QPushButton* IpucluDugme(const char* ad, const QString& metin, const QString& ipucuKodu,
                         QWidget* ust);

// One button of a screen's button row: object name, caption, hint code (none
// when empty) and what it does.
struct DugmeTanimi {
    const char* ad;
    QString metin;
    QString ipucuKodu;
    std::function<void()> eylem;
};
// The buttons side by side, children of ust, each wired to its action.
QHBoxLayout* DugmeSatiri(QWidget* ust, const QList<DugmeTanimi>& dugmeler);

} // namespace kt
