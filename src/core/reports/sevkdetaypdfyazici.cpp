#include "sevkdetaypdfyazici.h"

#include "core/export/pdfyazi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <iterator>

namespace {

constexpr double kSol = 20;
constexpr double kSag = 570;

QString Virgullu(const QString& metin, bool virgul) {
    return virgul ? QString(metin).replace(u'.', u',') : metin;
}

} // namespace

bool SevkDetayPdfYazici::yaz(const QString& dosya, const Bilgi& bilgi,
                             const QList<SevkDetaySatiri>& satirlar) {
    const kt::PdfListesi liste{136, 98, int(satirlar.size()),
                               [&](QPainter& p, int sayfa) {
                                   if (sayfa == 1)
                                       ilkSayfaBasligi(p, bilgi);
                                   sayfaBasligi(p, bilgi, sayfa, sayfa == 1 ? 40 : 60);
                               },
                               [&](QPainter& p, int i, int sayfadaki, double y) {
                                   satirYaz(p, satirlar[i], i + 1, y, sayfadaki % 2 == 1,
                                            bilgi.virgul);
                               }};
    return kt::PdfListesiYaz(dosya, liste, &hata_);
}

void SevkDetayPdfYazici::ilkSayfaBasligi(QPainter& p, const Bilgi& bilgi) const {
    p.setPen(Qt::black);
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 20, true, false));
    kt::PdfYaz(p, 200, 20, QStringLiteral("SEVKIYAT RAPORU"));
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 11, true, false));
    const struct {
        const char* sol;
        QString solDeger;
        double sagX;
        const char* sag;
        QString sagDeger;
    } satirlar[] = {
        {"Müsteri", bilgi.musteri, 417, "Sevk No :", bilgi.sevkNo},
        {"Top Sayi", bilgi.topSayisi, 385, "Toplam Metraj :", Virgullu(bilgi.metraj, bilgi.virgul)},
        {"Kupon Sayisi", bilgi.kupon, 400, "Toplam Kg. :", Virgullu(bilgi.kg, bilgi.virgul)},
    };
    double y = 60;
    for (const auto& s : satirlar) {
        kt::PdfYaz(p, 30, y, QString::fromUtf8(s.sol));
        kt::PdfYaz(p, 104, y, QStringLiteral(":"));
        kt::PdfYaz(p, 115, y, s.solDeger);
        kt::PdfYaz(p, s.sagX, y, QString::fromUtf8(s.sag));
        kt::PdfYaz(p, 480, y, s.sagDeger);
        y += 15;
    }
}

void SevkDetayPdfYazici::sayfaBasligi(QPainter& p, const Bilgi& bilgi, int sayfa,
                                      double ustY) const {
    p.setPen(Qt::black);
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 10, false, true));
    kt::PdfYaz(p, 30, ustY, QStringLiteral("SAYFA ") + QString::number(sayfa));
    kt::PdfYaz(p, 480, ustY, bilgi.zaman.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    // Page 1: page line y 40, rules 115 and 130, headings 118; later pages 60, 75, 90, 78.
    const double ilkCizgi = sayfa == 1 ? 115 : ustY + 15;
    p.drawLine(QPointF(kSol, ilkCizgi), QPointF(kSag, ilkCizgi));
    p.drawLine(QPointF(kSol, ilkCizgi + 15), QPointF(kSag, ilkCizgi + 15));
    p.setPen(QColor(0, 0, 139));
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Times New Roman"), 10, true, true));
    const struct {
        double x;
        const char* metin;
    } basliklar[] = {{20, " No"},     {50, "Barkod No"}, {150, "Desen"}, {270, "Varyant"},
                     {390, "Metraj"}, {460, "Kg"},       {530, "Kupon"}};
    for (const auto& b : basliklar)
        kt::PdfYaz(p, b.x, ilkCizgi + 3, QString::fromUtf8(b.metin));
    p.setPen(Qt::black);
    p.setFont(kt::PdfYaziTipi(QStringLiteral("Arial"), 7, false, false));
}

void SevkDetayPdfYazici::satirYaz(QPainter& p, const SevkDetaySatiri& r, int siraNo, double y,
                                  bool bantli, bool virgul) const {
    if (bantli)
        p.fillRect(QRectF(kSol, y - 1, kSag - kSol, kt::PdfSatirAraligi), QColor(235, 235, 235));
    const double xler[] = {20, 50, 150, 270, 390, 460, 530};
    const QString metinler[] = {QString::number(siraNo),
                                r.barkod,
                                r.desen,
                                r.varyant,
                                Virgullu(QString::number(r.metraj, 'f', 2), virgul),
                                Virgullu(QString::number(r.kg, 'f', 2), virgul),
                                r.kupon};
    for (size_t i = 0; i < std::size(xler); ++i)
        kt::PdfYaz(p, xler[i], y, metinler[i]);
}
