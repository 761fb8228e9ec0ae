#pragma once

#include <QString>

// This process, its user and the other processes of this machine.
namespace kt {

// Ends the program cleanly (the image name is kept for callers; other processes
// of the same program are left alone).
void ProgramSonlandir(const QString& imajAdi);
QString KullaniciAdiSistem();
// This machine's name as other stations see it in shared files.
QString IstasyonAdi();
// True while a process with that id runs on this machine.
bool SurecCalisiyorMu(qint64 pid);

} // namespace kt
