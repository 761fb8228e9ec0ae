#include "pdfkelimeleri.h"

#include <QProcess>
#include <QRegularExpression>

QList<PdfKelime> PdfKelimeleri(const QString& dosya) {
    QProcess p;
    p.start("pdftotext", {"-bbox", dosya, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression kelime(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    QList<PdfKelime> kelimeler;
    int sayfa = 0;
    for (auto it = kelime.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0) == "<page ")
            ++sayfa;
        else
            kelimeler.append(
                {m.captured(3), sayfa, m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return kelimeler;
}

const PdfKelime* PdfKelimeBul(const QList<PdfKelime>& kelimeler, const QString& metin, int sayfa) {
    for (const PdfKelime& w : kelimeler)
        if (w.metin == metin && w.sayfa == sayfa)
            return &w;
    return nullptr;
}
