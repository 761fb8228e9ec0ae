#include "htmlyazici.h"

#include <QIODevice>
#include <QLocale>
#include <utility>

namespace kt {

namespace {

QString sayiMetni(const QVariant& hucre) {
    if (hucre.typeId() == QMetaType::Double || hucre.typeId() == QMetaType::Float)
        return QString::number(hucre.toDouble(), 'g', QLocale::FloatingPointShortest);
    return hucre.toString();
}

} // namespace

HtmlYazici::HtmlYazici(QString baslik) : baslik_(std::move(baslik)) {}

bool HtmlYazici::yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) {
    const QByteArray icerik = sayfa(tablo).toUtf8();
    return kaydet(dosyaAdi, [&icerik](QIODevice& dosya) { dosya.write(icerik); });
}

QString HtmlYazici::sayfa(const DisaAktarimTablosu& tablo) const {
    QString html;
    html.reserve(1024 + tablo.satirlar.size() * tablo.sutunSayisi() * 24);
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    kacisliEkle(html, baslik_);
    html += QStringLiteral(
        "</title>\n<style>\ntable { border-collapse: collapse; font-family: sans-serif; }\n"
        "th, td { border: 1px solid #999; padding: 2px 6px; }\n"
        "thead th, tfoot td { background: #eee; font-weight: bold; }\n"
        "td.sayi { text-align: right; }\n</style>\n</head>\n<body>\n<table>\n<thead>\n");
    satirYaz(html, QVariantList(tablo.basliklar.cbegin(), tablo.basliklar.cend()), u"th");
    html += QStringLiteral("</thead>\n<tbody>\n");
    for (qsizetype i = 0; i < tablo.satirlar.size(); ++i)
        satirYaz(html, tablo.satirlar[i], u"td", &tablo, i);
    html += QStringLiteral("</tbody>\n");
    if (!tablo.altBilgi.isEmpty()) {
        html += QStringLiteral("<tfoot>\n");
        satirYaz(html, tablo.altBilgi, u"td");
        html += QStringLiteral("</tfoot>\n");
    }
    html += QStringLiteral("</table>\n</body>\n</html>\n");
    return html;
}

void HtmlYazici::satirYaz(QString& html, const QVariantList& hucreler, QStringView etiket,
                          const DisaAktarimTablosu* tablo, qsizetype satir) {
    html += QStringLiteral("<tr>");
    for (qsizetype s = 0; s < hucreler.size(); ++s) {
        const QVariant& hucre = hucreler[s];
        const auto tur = DisaAktarimTablosu::turu(hucre);
        html += u'<';
        html += etiket;
        if (tur == DisaAktarimTablosu::HucreTuru::Sayi) {
            const QString gorunen = tablo ? tablo->gorunen(satir, s) : QString();
            html += QStringLiteral(" class=\"sayi\">");
            if (gorunen.isEmpty())
                html += sayiMetni(hucre);
            else
                kacisliEkle(html, gorunen);
        } else {
            html += u'>';
            if (tur == DisaAktarimTablosu::HucreTuru::Metin)
                kacisliEkle(html, hucre.toString());
        }
        html += QStringLiteral("</");
        html += etiket;
        html += u'>';
    }
    html += QStringLiteral("</tr>\n");
}

void HtmlYazici::kacisliEkle(QString& html, QStringView metin) {
    for (QChar c : metin) {
        switch (c.unicode()) {
        case u'&':
            html += QStringLiteral("&amp;");
            break;
        case u'<':
            html += QStringLiteral("&lt;");
            break;
        case u'>':
            html += QStringLiteral("&gt;");
            break;
        case u'"':
            html += QStringLiteral("&quot;");
            break;
        case u'\'':
            html += QStringLiteral("&#39;");
            break;
        default:
            html += c;
        }
    }
}

} // namespace kt
