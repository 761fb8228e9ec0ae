#include "surec.h"

#include <QCoreApplication>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace kt {

QString IstasyonAdi() {
    const QString ad = QSysInfo::machineHostName();
    return ad.isEmpty() ? QStringLiteral("?") : ad;
}

bool SurecCalisiyorMu(qint64 pid) {
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD kod = 0;
    const bool calisiyor = GetExitCodeProcess(h, &kod) && kod == STILL_ACTIVE;
    CloseHandle(h);
    return calisiyor;
#else
    // Signal 0 only asks whether the process exists; EPERM: it does, another user's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

void ProgramSonlandir(const QString& imajAdi) {
    Q_UNUSED(imajAdi);
    QCoreApplication::exit(0);
}

QString KullaniciAdiSistem() {
    const QString ad = qEnvironmentVariable("USER");
    return ad.isEmpty() ? qEnvironmentVariable("USERNAME") : ad;
}

} // namespace kt
