#pragma once

#include <QString>
#include <QStringList>

namespace kt {

struct Ipucu {
    QString baslik;
    QStringList notlar;
};

// The hint table behind the buttons' large tooltips; codes compare without regard to case.
// An unknown code gives an empty title and no notes.
Ipucu IpucuBul(const QString& kod);
QStringList IpucuKodlari();

} // namespace kt
