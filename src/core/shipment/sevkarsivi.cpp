#include "sevkarsivi.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <filesystem>
#include <system_error>

namespace {

QString Alan(QString s) {
    if (s.contains(u',') || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r'))
        return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
    return s;
}

QByteArray Satir(const QStringList& alanlar) {
    QStringList l;
    for (const QString& a : alanlar)
        l << Alan(a);
    return (l.join(u',') + QStringLiteral("\r\n")).toUtf8();
}

} // namespace

namespace SevkArsivi {

QString yol(const QString& programKlasoru, qint64 sevkNo) {
    return programKlasoru + QStringLiteral("/Sevk/") + QString::number(sevkNo) +
           QStringLiteral(".csv");
}

QString geciciYol(const QString& programKlasoru, qint64 sevkNo) {
    return yol(programKlasoru, sevkNo) + QStringLiteral(".yaziliyor");
}

QByteArray csv(const QList<HazirTop>& liste) {
    QByteArray b =
        Satir({QStringLiteral("Nm"), QStringLiteral("x"), QStringLiteral("Mt."),
               QStringLiteral("Kupon"), QStringLiteral("Barkod"), QStringLiteral("Desen"),
               QStringLiteral("Varyant"), QStringLiteral("Kg.")});
    for (const HazirTop& h : liste)
        b += Satir({QString::number(h.sira), QStringLiteral("Y"), h.top.mt,
                    QString::number(h.top.kupon), h.top.barkod, h.top.desen, h.top.varyant,
                    h.top.kg});
    return b;
}

bool geciciYaz(const QString& programKlasoru, qint64 sevkNo, const QList<HazirTop>& liste) {
    if (!QDir().mkpath(programKlasoru + QStringLiteral("/Sevk")))
        return false;
    QSaveFile f(geciciYol(programKlasoru, sevkNo));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(csv(liste));
    return f.commit();
}

bool yerlestir(const QString& programKlasoru, qint64 sevkNo) {
    std::error_code hata;
    // Replaces in one step where the system can (rename over an existing file).
    std::filesystem::rename(geciciYol(programKlasoru, sevkNo).toStdU16String(),
                            yol(programKlasoru, sevkNo).toStdU16String(), hata);
    return !hata;
}

void geciciSil(const QString& programKlasoru, qint64 sevkNo) {
    QFile::remove(geciciYol(programKlasoru, sevkNo));
}

} // namespace SevkArsivi
