#pragma once

#include <QString>

// Text and number helpers shared by every screen.
namespace kt {

bool SayiMi(const QString& metin);
QString OndalikMetin(double sayi, int genislik, int ondalik);
QString NoktaVirgul(const QString& metin);
QString BinlikBicimle(const QString& metin);
// Groups of three digits of a plain digit text: 1234567 -> 1.234.567 with '.'.
QString RakamlariGrupla(const QString& rakamlar, QChar ayirici);
QString ParaBicimle(const QString& metin, bool paraBirimiyle);
bool EpostaGecerli(const QString& adres);
QString IlerlemeMetni(const QString& ad, qint64 toplam, qint64 konum);

} // namespace kt
