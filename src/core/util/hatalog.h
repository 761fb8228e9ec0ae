#pragma once

#include <QDateTime>
#include <QString>

namespace kt {

// Appends one line to <program folder>/Log/Error_<yy>_<mm>.log. Throws
// std::runtime_error when the log cannot be written.
void HataLogYaz(const QString& mesaj);
// The same with every input given, for callers that know them (and tests).
void HataLogYaz(const QString& programKlasoru, const QString& programAdi, const QString& kullanici,
                const QString& mesaj, const QDateTime& an);
// The same for a failure the caller reports otherwise (or that must not stop
// what runs): a log that cannot be written is passed over.
void HataLogla(const QString& mesaj) noexcept;
QString HataLogSatiri(const QString& programAdi, const QString& kullanici, const QString& mesaj,
                      const QDateTime& an);
QString HataLogDosyasi(const QString& programKlasoru, const QDate& gun);

} // namespace kt
