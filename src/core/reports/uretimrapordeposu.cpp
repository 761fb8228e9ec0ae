#include "uretimrapordeposu.h"

#include "core/db/veritabani.h"

#include <QSqlQuery>

namespace {

// The column a grouping sums by; none by day or shift (the bucket is the shift).
QString uretimAnahtarSutunu(UretimGruplama g) {
    switch (g) {
    case UretimGruplama::Makina:
        return QStringLiteral("MakNo");
    case UretimGruplama::Musteri:
        return QStringLiteral("Musteri");
    case UretimGruplama::Parti:
        return QStringLiteral("Data1");
    case UretimGruplama::Gun:
    case UretimGruplama::Vardiya:
        break;
    }
    return {};
}

// Grouped in an outer select: the bucket's bound limits appear once, and every
// dialect groups by plain column names.
QString uretimSorgusu(UretimGruplama g, const Vardiyalar& v, const QString& tablo,
                      const QString& kosul) {
    QString kova = QStringLiteral("CASE");
    const int n = int(v.siraliSinirlar().size());
    for (int i = 0; i < n; ++i)
        kova += QStringLiteral(" WHEN Saat<? THEN %1").arg(i);
    kova += QStringLiteral(" ELSE %1 END").arg(n);
    const QString sutun = uretimAnahtarSutunu(g);
    const QString anahtar = sutun.isEmpty() ? QString() : QStringLiteral(",A");
    return QStringLiteral("select Tarih,V") + anahtar +
           QStringLiteral(",count(*),sum(Metraj),sum(Kg),min(Saat),max(Saat) From (select "
                          "Tarih,") +
           kova + QStringLiteral(" AS V") +
           (sutun.isEmpty() ? QString() : QStringLiteral(",") + sutun + QStringLiteral(" AS A")) +
           QStringLiteral(",Metraj,Kg,Saat From ") + tablo + QStringLiteral(" where ") + kosul +
           QStringLiteral(") x group by Tarih,V") + anahtar;
}

QVariantList uretimDegerleri(const Vardiyalar& v, const QDate& ilk, const QDate& son) {
    QVariantList d;
    for (const QString& s : v.siraliSinirlar())
        d << s;
    d << ilk.toString(Qt::ISODate) << son.toString(Qt::ISODate);
    return d;
}

} // namespace

QString UretimRaporDeposu::gunlukSorgusu(UretimGruplama g, const Vardiyalar& v) {
    return uretimSorgusu(g, v, QStringLiteral("Uretim"),
                         QStringLiteral("Tarih>=? AND Tarih<=? AND Silindi=0"));
}

QString UretimRaporDeposu::stokSorgusu(UretimGruplama g, const Vardiyalar& v) {
    return uretimSorgusu(g, v, QStringLiteral("Stok"),
                         QStringLiteral("Tarih>=? AND Tarih<=? AND Tarih<?"));
}

std::optional<QDate> UretimRaporDeposu::ilkGun() const {
    QSqlQuery q = vt_.calistir(QStringLiteral("select min(Tarih) From Uretim"));
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    const QDate gun = q.value(0).toDate();
    return gun.isValid() ? std::optional(gun) : std::nullopt;
}

bool UretimRaporDeposu::oncesiVar(const QDate& gun) const {
    const QString g = gun.toString(Qt::ISODate);
    for (const QString& sql : {QStringLiteral("select count(*) From Stok where Tarih<?"),
                               QStringLiteral("select count(*) From Sevk where Tarih<?")}) {
        QSqlQuery q = vt_.calistir(sql, {g});
        if (q.next() && q.value(0).toLongLong() > 0)
            return true;
    }
    return false;
}

QList<UretimRaporDeposu::Parca> UretimRaporDeposu::gunluktenParcalar(UretimGruplama g,
                                                                     const Vardiyalar& v,
                                                                     const QDate& ilk,
                                                                     const QDate& son) const {
    return oku(gunlukSorgusu(g, v), uretimDegerleri(v, ilk, son),
               !uretimAnahtarSutunu(g).isEmpty());
}

QList<UretimRaporDeposu::Parca>
UretimRaporDeposu::stoktanParcalar(UretimGruplama g, const Vardiyalar& v, const QDate& ilk,
                                   const QDate& son, const QDate& oncesi) const {
    QVariantList d = uretimDegerleri(v, ilk, son);
    d << oncesi.toString(Qt::ISODate);
    return oku(stokSorgusu(g, v), d, !uretimAnahtarSutunu(g).isEmpty());
}

QList<UretimRaporDeposu::Parca>
UretimRaporDeposu::oku(const QString& sql, const QVariantList& degerler, bool anahtarli) const {
    QSqlQuery q = vt_.calistir(sql, degerler);
    QList<Parca> l;
    const int k = anahtarli ? 1 : 0;
    while (q.next()) {
        Parca p;
        p.tarih = q.value(0).toDate();
        p.kova = q.value(1).toInt();
        if (anahtarli)
            p.anahtar = q.value(2).toString().trimmed();
        p.topSayisi = q.value(2 + k).toLongLong();
        p.metraj = q.value(3 + k).toDouble();
        p.kg = q.value(4 + k).toDouble();
        p.ilkSaat = q.value(5 + k).toString();
        p.sonSaat = q.value(6 + k).toString();
        l << p;
    }
    return l;
}
