#pragma once

#include <QString>

// Texts of the main window's status panels (a small HTML subset with the
// colour names of the older program) and how they are shown.
namespace DurumMetni {

QString yerel();      // database panel in SQLite mode
QString msSql();      // database panel in SQL Server mode
QString postgreSql(); // database panel in PostgreSQL mode
QString sqlYerel();   // after switching back to the SQLite file of this station
QString sqlAg();      // after switching back to the SQLite file in the network folder
QString acilamadi();  // database panel when no database could be opened
QString urun(const QString& urunAdi, const QString& surum);
QString urunSatiri(const QString& urunAdi, const QString& surum);
// Turns the older colour names into ones a rich-text label understands.
QString zenginMetne(const QString& durumHtml);

} // namespace DurumMetni
