#include "ptycifti.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <fcntl.h>
#include <limits>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyCifti::PtyCifti() {
    char ad[256] = {};
    if (openpty(&ana_, &yan_, ad, nullptr, nullptr) != 0) {
        ana_ = yan_ = -1;
        return;
    }
    // Raw until the program configures the line itself; our slave descriptor
    // stays open so the master keeps working while the program closes its side.
    termios ayar{};
    tcgetattr(yan_, &ayar);
    cfmakeraw(&ayar);
    tcsetattr(yan_, TCSANOW, &ayar);
    fcntl(ana_, F_SETFL, fcntl(ana_, F_GETFL) | O_NONBLOCK);
    // Programs started later must not inherit the ends: a master one of them
    // still holds would keep a pulled cable alive.
    fcntl(ana_, F_SETFD, FD_CLOEXEC);
    fcntl(yan_, F_SETFD, FD_CLOEXEC);
    yol_ = QString::fromLocal8Bit(ad);
}

PtyCifti::~PtyCifti() {
    if (ana_ >= 0)
        ::close(ana_);
    if (yan_ >= 0)
        ::close(yan_);
}

void PtyCifti::yaz(const QByteArray& veri) {
    qsizetype yazilan = 0;
    while (yazilan < veri.size()) {
        const ssize_t n = ::write(ana_, veri.constData() + yazilan, size_t(veri.size() - yazilan));
        if (n <= 0)
            return;
        yazilan += n;
    }
}

QByteArray PtyCifti::oku(qsizetype adet, int zamanAsimiMs) {
    QByteArray sonuc;
    QElapsedTimer sure;
    sure.start();
    while (sonuc.size() < adet && sure.elapsed() < zamanAsimiMs) {
        QCoreApplication::processEvents();
        char tampon[4096];
        const ssize_t n = ::read(ana_, tampon, sizeof tampon);
        if (n > 0)
            sonuc.append(tampon, n);
        else
            QThread::msleep(2);
    }
    return sonuc;
}

QByteArray PtyCifti::bekleVeOku(int ms) {
    return oku(std::numeric_limits<qsizetype>::max(), ms);
}

void PtyCifti::anaUcuKapat() {
    if (ana_ >= 0)
        ::close(ana_);
    ana_ = -1;
}
