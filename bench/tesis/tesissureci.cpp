/*
 * Wraps one QProcess so the bench can start a plant process with extra environment entries, pass
 * each trimmed, non-empty output line to a receiver, kill it with SIGKILL and report its end.
 * Standard error is gathered as text and cleared on each start. The end receiver gets -1 for a
 * crash this object did not cause, otherwise the exit code, together with whether oldur killed it.
 */
#include "tesissureci.h"

#include <QProcessEnvironment>
#include <csignal>
#include <sys/prctl.h>

TesisSureci::TesisSureci(QObject* parent) : QObject(parent) {
    // A simulator that is killed or times out takes its plant with it.
    surec_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    connect(&surec_, &QProcess::readyReadStandardOutput, this, &TesisSureci::oku);
    connect(&surec_, &QProcess::readyReadStandardError, this,
            [this] { hataCiktisi_ += QString::fromUtf8(surec_.readAllStandardError()); });
    connect(&surec_, &QProcess::finished, this, &TesisSureci::bitti);
}

void TesisSureci::baslat() {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // The split is at the first '=', so "A=b=c" sets A to "b=c".
    for (const QString& d : tanim_.ortam)
        ortam.insert(d.section(u'=', 0, 0), d.section(u'=', 1));
    surec_.setProcessEnvironment(ortam);
    // Cleared so a kill from the previous run does not mark this run as killed.
    olduruldu_ = false;
    hataCiktisi_.clear();
    ++baslatma_;
    surec_.start(tanim_.program, tanim_.argumanlar);
}

void TesisSureci::oldur() {
    if (!calisiyor())
        return;
    olduruldu_ = true;
    ::kill(pid_t(surec_.processId()), SIGKILL);
}

// Gives true at once when nothing runs.
bool TesisSureci::bitmesiniBekle(int ms) {
    return !calisiyor() || surec_.waitForFinished(ms);
}

void TesisSureci::oku() {
    while (surec_.canReadLine()) {
        const QString satir = QString::fromUtf8(surec_.readLine()).trimmed();
        if (alici_ && !satir.isEmpty())
            alici_(satir);
    }
}

void TesisSureci::bitti(int kod, QProcess::ExitStatus durum) {
    // Whole lines go out first, so the unterminated tail is always the last line delivered.
    oku();
    // A last line without its line feed.
    const QString kalan = QString::fromUtf8(surec_.readAll()).trimmed();
    if (alici_ && !kalan.isEmpty())
        alici_(kalan);
    if (bitis_)
        bitis_(durum == QProcess::CrashExit && !olduruldu_ ? -1 : kod, olduruldu_);
}
