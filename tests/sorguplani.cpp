#include "sorguplani.h"

#include "core/db/veritabani.h"

#include <QSqlQuery>

QStringList SorguPlani(const Veritabani& vt, const QString& sql, const QVariantList& degerler) {
    QSqlQuery q = vt.calistir(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, degerler);
    QStringList satirlar;
    while (q.next())
        satirlar << q.value(QStringLiteral("detail")).toString();
    return satirlar;
}

bool IndeksleArar(const QStringList& plan) {
    if (plan.isEmpty())
        return false;
    for (const QString& satir : plan) {
        const bool arama = satir.startsWith(QStringLiteral("SEARCH ")) &&
                           satir.contains(QStringLiteral(" INDEX "));
        if (!arama && !satir.startsWith(QStringLiteral("USE TEMP B-TREE")))
            return false;
    }
    return true;
}

bool TekGirisOkur(const Veritabani& vt, const QString& sql, const QVariantList& degerler) {
    // The one-entry form leaves its loop by a jump right after the aggregate
    // step; the full form steps on to the next entry.
    QSqlQuery q = vt.calistir(QStringLiteral("EXPLAIN ") + sql, degerler);
    QStringList komutlar;
    while (q.next())
        komutlar << q.value(QStringLiteral("opcode")).toString();
    const qsizetype adim = komutlar.indexOf(QStringLiteral("AggStep"));
    return adim >= 0 && komutlar.value(adim + 1) == QStringLiteral("Goto");
}
