#pragma once

#include <QDateTime>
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
// True while the process with that id runs this program and began no later
// than enGec (not checked when invalid): the process that had the id then,
// not one that got it since, after a reboot or a restart. Where the process
// cannot be looked at, any live process with the id counts.
bool ProgramSureciMi(qint64 pid, const QDateTime& enGec);

} // namespace kt
