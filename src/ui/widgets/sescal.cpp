#include "sescal.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace kt {

namespace {

// Upper bound for one effect's life, in case the backend never reports the end.
constexpr int EnUzunCalma = 120000;

QString GomuluSesYolu(const QString& ad) {
    static const QStringList adlar{QStringLiteral("CLK"), QStringLiteral("OK"),
                                   QStringLiteral("ERROR"), QStringLiteral("FINAL"),
                                   QStringLiteral("SOUND")};
    for (const QString& bilinen : adlar) {
        if (bilinen.compare(ad.trimmed(), Qt::CaseInsensitive) == 0) {
            return QStringLiteral(":/sounds/") + bilinen + QStringLiteral(".wav");
        }
    }
    return {};
}

// Fire and forget: the effect belongs to the application and deletes itself when
// it has played. Without a sound device there is nothing to play on, and trying
// would only fill the log with backend warnings.
void Cal(const QUrl& kaynak) {
    if (QMediaDevices::audioOutputs().isEmpty()) {
        return;
    }
    auto* efekt = new QSoundEffect(qApp);
    QObject::connect(efekt, &QSoundEffect::playingChanged, efekt, [efekt] {
        if (!efekt->isPlaying()) {
            efekt->deleteLater();
        }
    });
    QObject::connect(efekt, &QSoundEffect::statusChanged, efekt, [efekt] {
        if (efekt->status() == QSoundEffect::Error) {
            efekt->deleteLater();
        }
    });
    QTimer::singleShot(EnUzunCalma, efekt, &QObject::deleteLater);
    efekt->setSource(kaynak);
    efekt->play();
}

} // namespace

bool SesCal(const QString& kaynakAdi) {
    const QString yol = GomuluSesYolu(kaynakAdi);
    if (yol.isEmpty() || !QFileInfo::exists(yol)) {
        QApplication::beep();
        return false;
    }
    Cal(QUrl(QStringLiteral("qrc") + yol));
    return true;
}

bool SesDosyasiCal(const QString& yol) {
    if (yol.isEmpty() || !QFileInfo(yol).isFile()) {
        return false;
    }
    Cal(QUrl::fromLocalFile(QFileInfo(yol).absoluteFilePath()));
    return true;
}

} // namespace kt
