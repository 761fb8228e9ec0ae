#include "surec.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <iterator>
#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <QFile>
#endif

namespace kt {

namespace {

// A process as the system shows it: its program and when it began.
struct SurecKimligi {
    QString program;
    QDateTime baslangic;
};

#if defined(Q_OS_WIN)
std::optional<SurecKimligi> SurecKimligiOku(qint64 pid) {
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return std::nullopt;
    std::optional<SurecKimligi> k;
    wchar_t yol[4096];
    DWORD uzunluk = DWORD(std::size(yol));
    FILETIME olusma, bitis, cekirdek, kullanici;
    if (QueryFullProcessImageNameW(h, 0, yol, &uzunluk) &&
        GetProcessTimes(h, &olusma, &bitis, &cekirdek, &kullanici)) {
        // 100 ns steps since 1601-01-01.
        const qint64 adim = (qint64(olusma.dwHighDateTime) << 32) | olusma.dwLowDateTime;
        const QString program = QString::fromWCharArray(yol, int(uzunluk));
        k = SurecKimligi{program.mid(program.lastIndexOf(u'\\') + 1).toLower(),
                         QDateTime::fromMSecsSinceEpoch(adim / 10000 - 11644473600000LL)};
    }
    CloseHandle(h);
    return k;
}
#elif defined(Q_OS_LINUX)
// The boot time, in seconds since the epoch ("btime" of /proc/stat).
std::optional<qint64> AcilisZamani() {
    QFile f(QStringLiteral("/proc/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray& satir : f.readAll().split('\n'))
        if (satir.startsWith("btime "))
            return satir.mid(6).trimmed().toLongLong();
    return std::nullopt;
}

// /proc/<pid>/stat: the name in parentheses (it may hold spaces), then the
// fields from the state on; the start, in clock ticks after boot, is field 22.
std::optional<SurecKimligi> SurecKimligiOku(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray stat = f.readAll();
    const qsizetype ac = stat.indexOf('('), kapa = stat.lastIndexOf(')');
    const std::optional<qint64> acilis = AcilisZamani();
    const long saniyedeTik = sysconf(_SC_CLK_TCK);
    if (ac < 0 || kapa < ac || !acilis || saniyedeTik <= 0)
        return std::nullopt;
    const QList<QByteArray> alanlar = stat.mid(kapa + 2).split(' ');
    constexpr int BaslangicAlani = 22 - 3;
    bool sayi = false;
    const qint64 tik = alanlar.value(BaslangicAlani).toLongLong(&sayi);
    if (!sayi)
        return std::nullopt;
    return SurecKimligi{QString::fromLocal8Bit(stat.mid(ac + 1, kapa - ac - 1)),
                        QDateTime::fromMSecsSinceEpoch(*acilis * 1000 + tik * 1000 / saniyedeTik)};
}
#else
std::optional<SurecKimligi> SurecKimligiOku(qint64) {
    return std::nullopt;
}
#endif

} // namespace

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

bool ProgramSureciMi(qint64 pid, const QDateTime& enGec) {
    if (!SurecCalisiyorMu(pid))
        return false;
    const std::optional<SurecKimligi> o = SurecKimligiOku(pid);
    const std::optional<SurecKimligi> ben = SurecKimligiOku(QCoreApplication::applicationPid());
    if (!o || !ben)
        return true;
    if (o->program != ben->program)
        return false;
    // The boot time and the marker's time are whole seconds.
    constexpr qint64 PayMs = 2000;
    return !enGec.isValid() ||
           o->baslangic.toMSecsSinceEpoch() <= enGec.toMSecsSinceEpoch() + PayMs;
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
