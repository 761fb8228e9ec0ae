#pragma once

#include "config/ayarlar.h"

#include <QString>
#include <functional>

// A key of the settings file together with the field of Ayarlar that holds its
// value, so that a key is spelled once and a write reaches file and memory alike.
template <typename T> struct AyarAlani {
    QString bolum;
    QString anahtar;
    std::function<T&(Ayarlar&)> alan;
};

// The keys the program writes while it runs. Numbered keys take their number
// as in the file (Text(1) is [Text] 1).
namespace AyarAlanlari {

inline const AyarAlani<QString> Gun{Bolum::Prog, QStringLiteral("Gun"),
                                    [](Ayarlar& a) -> QString& { return a.Gun; }};
inline const AyarAlani<bool> YAZKg{Bolum::Barcod, QStringLiteral("YAZKg"),
                                   [](Ayarlar& a) -> bool& { return a.YAZKg; }};
inline const AyarAlani<bool> SabitEBaslik{Bolum::Etiket, QStringLiteral("SabitEBaslik"),
                                          [](Ayarlar& a) -> bool& { return a.SabitEBaslik; }};
inline const AyarAlani<int> BCiktiSayi{Bolum::Etiket, QStringLiteral("BCiktiSayi"),
                                       [](Ayarlar& a) -> int& { return a.BCiktiSayi; }};
inline const AyarAlani<bool> KutularaKayit{Bolum::Sistem, QStringLiteral("KutularaKayit"),
                                           [](Ayarlar& a) -> bool& { return a.KutularaKayit; }};
inline const AyarAlani<bool> DataGuncel{Bolum::Sistem, QStringLiteral("DataGuncel"),
                                        [](Ayarlar& a) -> bool& { return a.DataGuncel; }};
inline const AyarAlani<qint64> SevkNo{Bolum::Sayac, QStringLiteral("SevkNo"),
                                      [](Ayarlar& a) -> qint64& { return a.SevkNo; }};
inline const AyarAlani<int> SevkSay{Bolum::Sevk, QStringLiteral("SevkSay"),
                                    [](Ayarlar& a) -> int& { return a.SevkSay; }};
inline const AyarAlani<QString> SevkTarih{Bolum::Sevk, QStringLiteral("Tarih"),
                                          [](Ayarlar& a) -> QString& { return a.SevkTarih; }};
inline const AyarAlani<QString> GirisAnahtari{
    Bolum::Yonetim, QStringLiteral("GirisAnahtari"),
    [](Ayarlar& a) -> QString& { return a.GirisAnahtari; }};

// The station's remembered box texts, 1..8.
inline AyarAlani<QString> Text(int no) {
    return {Bolum::Text, QString::number(no),
            [no](Ayarlar& a) -> QString& { return a.Text[std::size_t(no - 1)]; }};
}
// Slot captions of the label, 1..9.
inline AyarAlani<QString> Diz(int no) {
    return {Bolum::Etiket, QStringLiteral("Diz_%1").arg(no),
            [no](Ayarlar& a) -> QString& { return a.Diz[std::size_t(no - 1)]; }};
}
// Label slot of customer, pattern code and roll number, 1..3.
inline AyarAlani<int> No_Sol_x(int no) {
    return {Bolum::Etiket, QStringLiteral("No_Sol_x%1").arg(no),
            [no](Ayarlar& a) -> int& { return a.No_Sol_x[std::size_t(no - 1)]; }};
}
// Label slot of label field 1..6.
inline AyarAlani<int> No_Sol(int no) {
    return {Bolum::Etiket, QStringLiteral("No_Sol_%1").arg(no),
            [no](Ayarlar& a) -> int& { return a.No_Sol[std::size_t(no - 1)]; }};
}
// Name of label field 1..6.
inline AyarAlani<QString> Sol(int no) {
    return {Bolum::Panel, QStringLiteral("Sol_%1").arg(no),
            [no](Ayarlar& a) -> QString& { return a.Sol[std::size_t(no - 1)]; }};
}

} // namespace AyarAlanlari
