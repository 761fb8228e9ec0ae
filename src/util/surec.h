#pragma once

#include <QString>
#include <QStringList>

// Process, timing and environment routines.
namespace kt {

// The program's fixed date and time formats (whatever the system's regional settings).
inline constexpr char KisaTarihBicimi[] = "dd.MM.yyyy";
inline constexpr char UzunSaatBicimi[] = "hh:mm:ss";
inline constexpr char TarihSaatBicimi[] = "dd.MM.yyyy hh:mm:ss";

// Returns once at least ms milliseconds have passed, processing events meanwhile.
// Bekle(0) processes pending events once.
void Bekle(int ms);
// Numbers are formatted with "." as the decimal point, independent of the system.
void BicimAyarla();
void EkranKoruyucuKapat();
// The program folder: KUPONTAKIP_DIR when set, else the executable's folder when
// writable and not a package installation, else the per-user data folder. No
// trailing separator.
QString ProgramKlasoru();
// Where a package keeps the files that come with the program: share/kupontakip
// beside the executable's bin folder.
QString KurulumVeriKlasoru(const QString& uygulamaKlasoru);
// True when that folder exists: the executable then sits among the system's
// programs (/usr/bin), and its folder is never written, even by root.
bool PaketKurulumu(const QString& uygulamaKlasoru);
// The executable's file name without its ".exe" (any case).
QString ProgramAdi();
// The same for a given file name: everything before the first ".exe" (any case).
QString ProgramAdi(const QString& dosyaAdi);
QString WindowsSurumu();
bool Wow64Mu();
QString GeciciKlasor();
// Creates a new empty "uis*.tmp" file in the temporary folder (reserving the name)
// and returns that name with the extension replaced by uzanti ("xls" or ".xls").
QString GeciciDosyaAdi(const QString& uzanti);
void GuvenlikDuvariIzni();
// Runs the command through the system shell in the folder and returns what it wrote
// to its output and error streams. A blank command shows the "BOŞ BIRAKMA" notice.
QString KomutCalistir(const QString& komut, const QString& klasor);
// Ends the program cleanly (the image name is kept for callers; other processes
// of the same program are left alone).
void ProgramSonlandir(const QString& imajAdi);
bool YonetimliCalistir(const QString& program, const QStringList& parametreler);
QString KullaniciAdiSistem();
// This machine's name as other stations see it in shared files.
QString IstasyonAdi();
// True while a process with that id runs on this machine.
bool SurecCalisiyorMu(qint64 pid);

} // namespace kt
