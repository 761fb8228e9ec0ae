// Times the spreadsheet and web page exports of a list the size of a full
// sheet, and of a workbook of about 50 MB.
#include "core/export/htmlyazici.h"
#include "core/export/xlsyazici.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

kt::DisaAktarimTablosu listeTablosu(qsizetype satirSayisi) {
    kt::DisaAktarimTablosu tablo;
    tablo.basliklar = {"Barkod", "Top No", "Desen", "Varyant", "Metraj", "Kg", "Kupon", "Tarih"};
    tablo.satirlar.reserve(satirSayisi);
    for (qsizetype i = 0; i < satirSayisi; ++i)
        tablo.satirlar.append({QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0')),
                               qlonglong(i + 1), QStringLiteral("Desen-%1").arg(i % 300),
                               QStringLiteral("Varyant Ş%1").arg(i % 40), 50.0 + (i % 700) / 10.0,
                               12.25 + (i % 90) / 4.0, int(1 + i % 9),
                               QStringLiteral("%1.03.2024").arg(1 + i % 28, 2, 10, QChar('0'))});
    tablo.altBilgi = {"Toplam :", QStringLiteral("%1 Adet").arg(satirSayisi),
                      QVariant(), QVariant(),
                      123456.5,   7890.25,
                      42,         QVariant()};
    return tablo;
}

void olc(const char* ad, kt::DisaAktarici& yazici, const kt::DisaAktarimTablosu& tablo,
         const QString& yol) {
    QElapsedTimer sure;
    sure.start();
    const bool tamam = yazici.yaz(tablo, yol);
    const qint64 ms = sure.elapsed();
    std::printf("%-28s %7lld rows  %6lld ms  %9.2f MB  %s\n", ad, qlonglong(tablo.satirlar.size()),
                qlonglong(ms), double(QFileInfo(yol).size()) / (1024.0 * 1024.0),
                tamam ? "ok" : qPrintable(yazici.hata()));
}

} // namespace

// An optional folder argument keeps the files there, for opening them in a spreadsheet program.
int main(int argc, char** argv) {
    QTemporaryDir geciciDizin;
    const QDir dizin(argc > 1 ? QString::fromLocal8Bit(argv[1]) : geciciDizin.path());
    const kt::DisaAktarimTablosu sayfaDolusu = listeTablosu(65000);
    kt::XlsYazici xls;
    kt::HtmlYazici html(QStringLiteral("Stok"));
    olc("xls, 65000 x 8", xls, sayfaDolusu, dizin.filePath("liste.xls"));
    olc("html, 65000 x 8", html, sayfaDolusu, dizin.filePath("liste.html"));
    const kt::DisaAktarimTablosu buyuk = listeTablosu(400000);
    olc("xls, 400000 x 8 (7 sheets)", xls, buyuk, dizin.filePath("buyuk.xls"));
    return 0;
}
