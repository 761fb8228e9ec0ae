#include "pdfkelimeleri.h"

#include <QProcess>
#include <QRegularExpression>
#include <cmath>

QList<PdfKelime> PdfKelimeleri(const QString& dosya, int* sayfaSayisi, QSizeF* sayfaBoyu) {
    QProcess p;
    p.start("pdftotext", {"-bbox", dosya, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression kelime(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PdfKelime> kelimeler;
    int sayfa = 0;
    for (auto it = kelime.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ") {
            ++sayfa;
            continue;
        }
        kelimeler.append({m.captured(5), sayfa, m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    static const QRegularExpression boyut(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    if (const auto m = boyut.match(html); sayfaBoyu && m.hasMatch())
        *sayfaBoyu = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (sayfaSayisi)
        *sayfaSayisi = sayfa;
    return kelimeler;
}

::testing::AssertionResult KelimeYerinde(const QList<PdfKelime>& kelimeler, const QString& metin,
                                         int sayfa, double x, double y) {
    for (const PdfKelime& w : kelimeler)
        if (w.metin == metin && w.sayfa == sayfa && std::abs(w.y - y) <= 2.5 &&
            (x < 0 || std::abs(w.x - x) <= 1.5))
            return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << metin.toStdString() << " on page " << sayfa << " at " << x << "," << y;
}
