#include "hatalog.h"

#include "programklasoru.h"
#include "surec.h"
#include "tarihbicimi.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace kt {

QString HataLogDosyasi(const QString& programKlasoru, const QDate& gun) {
    return programKlasoru + QStringLiteral("/Log/Error_") + gun.toString(QStringLiteral("yy")) +
           u'_' + gun.toString(QStringLiteral("MM")) + QStringLiteral(".log");
}

QString HataLogSatiri(const QString& programAdi, const QString& kullanici, const QString& mesaj,
                      const QDateTime& an) {
    return kullanici.rightJustified(20, u' ') + QStringLiteral("  -  ") + programAdi +
           QStringLiteral("  ==> ") + an.toString(QLatin1String(TarihSaatBicimi)) +
           QStringLiteral(" ==> : ") + mesaj;
}

void HataLogYaz(const QString& programKlasoru, const QString& programAdi, const QString& kullanici,
                const QString& mesaj, const QDateTime& an) {
    const QString yol = HataLogDosyasi(programKlasoru, an.date());
    QDir().mkpath(programKlasoru + QStringLiteral("/Log"));
    QFile dosya(yol);
    const QByteArray satir = (HataLogSatiri(programAdi, kullanici, mesaj, an) + u'\n').toUtf8();
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Append) ||
        dosya.write(satir) != satir.size() || !dosya.flush()) {
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(yol, dosya.errorString()).toStdString());
    }
}

void HataLogYaz(const QString& mesaj) {
    HataLogYaz(ProgramKlasoru(), ProgramAdi(), KullaniciAdiSistem(), mesaj,
               QDateTime::currentDateTime());
}

void HataLogla(const QString& mesaj) noexcept {
    try {
        HataLogYaz(mesaj);
    } catch (const std::exception&) {
        // Nowhere left to write it; the caller goes on either way.
    }
}

} // namespace kt
