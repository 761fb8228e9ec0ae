#include "lptcihazi.h"

#include "core/util/bekle.h"

#include <QElapsedTimer>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX

bool LptCihazi::yaz(const QByteArray& veri, int zamanAsimiMs) {
    sonHata_.clear();
    // Non-blocking: the lp driver answers EAGAIN while the printer takes nothing.
    const int fd = ::open(QFile::encodeName(yol_).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        sonHata_ = QString::fromLocal8Bit(std::strerror(errno));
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
    if (!cihaz.open(QIODevice::WriteOnly) || cihaz.write(veri) != veri.size() || !cihaz.flush()) {
        sonHata_ = cihaz.errorString();
        return false;
    }
    return true;
}

#endif
