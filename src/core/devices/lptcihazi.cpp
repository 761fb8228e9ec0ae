#include "lptcihazi.h"

#include "core/util/bekle.h"

#include <QElapsedTimer>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

bool LptCihazi::yaz(const QByteArray& veri, int zamanAsimiMs) {
    sonHata_.clear();
    // Non-blocking: the lp driver answers EAGAIN while the printer takes nothing.
    // Never created: with the device node missing, a program running as root
    // would write the label into a new file and call it printed.
    const int fd =
        ::open(QFile::encodeName(yol_).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        sonHata_ = errno == ENOENT ? QStringLiteral("aygıt yok (yazıcı bağlı değil)")
                                   : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // A plain file where the device should be (left by an earlier program) is no printer.
    struct stat bilgi {};
    if (::fstat(fd, &bilgi) != 0 || S_ISREG(bilgi.st_mode)) {
        sonHata_ = QStringLiteral("aygıt değil, sıradan dosya");
        ::close(fd);
        return false;
    }
    QElapsedTimer sure;
    sure.start();
    qsizetype yazilan = 0;
    while (yazilan < veri.size()) {
        const ssize_t n =
            ::write(fd, veri.constData() + yazilan, std::size_t(veri.size() - yazilan));
        if (n > 0) {
            yazilan += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            sonHata_ = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        if (sure.elapsed() >= zamanAsimiMs) {
            sonHata_ = QStringLiteral("yazıcı %1 saniyede veri almadı (kapalı veya çevrim dışı)")
                           .arg((zamanAsimiMs + 999) / 1000);
            break;
        }
        kt::Bekle(BeklemeAdimiMs);
    }
    ::close(fd);
    return yazilan == veri.size();
}

#else

bool LptCihazi::yaz(const QByteArray& veri, int) {
    sonHata_.clear();
    QFile cihaz(yol_);
    // An existing device only: opening must not create a file in its place.
    if (!cihaz.open(QIODevice::WriteOnly | QIODevice::ExistingOnly) ||
        cihaz.write(veri) != veri.size() || !cihaz.flush()) {
        sonHata_ = cihaz.errorString();
        return false;
    }
    return true;
}

#endif
