#pragma once

#include <QString>
#include <QStringList>

// Process, timing and environment routines.
namespace kt {

// Returns once at least ms milliseconds have passed, processing events meanwhile.
void Bekle(int ms);
void BicimAyarla();
void EkranKoruyucuKapat();
// The program folder: KUPONTAKIP_DIR when set, else the executable's folder when
// writable, else the per-user data folder.
QString ProgramKlasoru();
// The executable's file name without its ".exe" (any case).
QString ProgramAdi();
QString ProgramAdi(const QString& dosyaAdi);
QString WindowsSurumu();
bool Wow64Mu();
QString GeciciKlasor();
QString GeciciDosyaAdi(const QString& uzanti);
void GuvenlikDuvariIzni();
QString KomutCalistir(const QString& komut, const QString& klasor);
// Ends the program cleanly (the image name is kept for callers; other processes
// of the same program are left alone).
void ProgramSonlandir(const QString& imajAdi);
bool YonetimliCalistir(const QString& program, const QStringList& parametreler);
QString KullaniciAdiSistem();

} // namespace kt
