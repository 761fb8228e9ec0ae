#include "genelliste.h"

#include "core/export/veripaketihatasi.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace GenelListe {

QString dosyaYolu(const QString& programKlasoru) {
    return programKlasoru + QStringLiteral("/Data/Data.xml");
}

VeriPaketi paket(const SevkListesi& liste, bool exNokta) {
    VeriPaketi p;
    const QString i4 = QStringLiteral("i4");
    const QString metin = QStringLiteral("string");
    p.alanlar = {{QStringLiteral("Id"), i4, 0, QStringLiteral("Autoinc")},
                 {QStringLiteral("Metraj"), metin, 10, {}},
                 {QStringLiteral("Kg"), metin, 10, {}},
                 {QStringLiteral("SiraNo"), i4, 0, {}},
                 {QStringLiteral("TopNo"), i4, 0, {}},
                 {QStringLiteral("Barkod"), metin, 15, {}},
                 {QStringLiteral("Desen"), metin, 30, {}},
                 {QStringLiteral("Varyant"), metin, 30, {}},
                 {QStringLiteral("Kupon"), i4, 0, {}},
                 {QStringLiteral("A1"), QStringLiteral("boolean"), 0, {}}};
    const auto sayi = [exNokta](QString s) { return exNokta ? s.replace(u'.', u',') : s; };
    int sira = 0;
    for (const SevkTopu& t : liste.tumu()) {
        if (!t.dahil || t.mt.trimmed().isEmpty())
            continue;
        ++sira;
        VeriPaketi::Satir s;
        s.insert(QStringLiteral("Id"), QString::number(sira));
        s.insert(QStringLiteral("Metraj"), sayi(t.mt));
        s.insert(QStringLiteral("Kg"), sayi(t.kg));
        s.insert(QStringLiteral("SiraNo"), QString::number(sira));
        s.insert(QStringLiteral("Barkod"), t.barkod.left(15));
        s.insert(QStringLiteral("Desen"), t.desen.left(30));
        s.insert(QStringLiteral("Varyant"), t.varyant.left(30));
        s.insert(QStringLiteral("Kupon"), QString::number(t.kupon));
        p.satirlar.append(s);
    }
    p.parametreler = {{QStringLiteral("DEFAULT_ORDER"), QStringLiteral("1")},
                      {QStringLiteral("AUTOINCVALUE"), QString::number(sira + 1)}};
    return p;
}

QList<GenelListeSatiri> satirlar(const VeriPaketi& p) {
    QList<GenelListeSatiri> l;
    for (const VeriPaketi::Satir& s : p.satirlar)
        l.append({s.value(QStringLiteral("Id")).toInt(), s.value(QStringLiteral("SiraNo")).toInt(),
                  s.value(QStringLiteral("Metraj")), s.value(QStringLiteral("Kg")),
                  s.value(QStringLiteral("Kupon")).toInt(), s.value(QStringLiteral("Barkod")),
                  s.value(QStringLiteral("Desen")), s.value(QStringLiteral("Varyant"))});
    std::stable_sort(l.begin(), l.end(), [](const GenelListeSatiri& a, const GenelListeSatiri& b) {
        return a.desen < b.desen;
    });
    return l;
}

QList<GenelListeSatiri> yenile(const SevkListesi& liste, bool exNokta,
                               const QString& programKlasoru) {
    const QString yol = dosyaYolu(programKlasoru);
    QFile::remove(yol);
    if (!QDir().mkpath(programKlasoru + QStringLiteral("/Data")))
        throw VeriPaketiHatasi(QStringLiteral("Data klasörü oluşturulamadı"));
    paket(liste, exNokta).dosyayaYaz(yol);
    return satirlar(VeriPaketi::dosyadanOku(yol));
}

} // namespace GenelListe
