#include "eplcizici.h"

#include "barkodsembolu.h"
#include "ean13.h"
#include "kod128.h"
#include "kod39.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace {

// Character pitch and height in dots of fonts 1..5 at 203 and at 300 dpi.
struct EplFont {
    int genislik203, yukseklik203, genislik300, yukseklik300;
};
constexpr EplFont Fontlar[] = {
    {8, 12, 12, 20}, {10, 16, 16, 28}, {12, 20, 20, 36}, {14, 24, 24, 44}, {32, 48, 48, 80}};

int EplSayisi(const QStringList& p, int i, int varsayilan) {
    bool tamam = false;
    const qlonglong n = p.value(i).trimmed().toLongLong(&tamam);
    // Held within what a printer takes, so that sums never leave int.
    return tamam ? int(std::clamp<qlonglong>(n, -32000, 32000)) : varsayilan;
}

// Parameters split at commas; a quoted one keeps its commas and reads \" and \\.
QStringList Parametreler(const QString& s) {
    QStringList p;
    QString parca;
    bool tirnakta = false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (tirnakta && c == QLatin1Char('\\') && i + 1 < s.size()) {
            parca += s[++i];
        } else if (c == QLatin1Char('"')) {
            tirnakta = !tirnakta;
        } else if (c == QLatin1Char(',') && !tirnakta) {
            p << parca;
            parca.clear();
        } else {
            parca += c;
        }
    }
    p << parca;
    return p;
}

} // namespace

EplCizici::EplCizici(EtiketTuvali& tuval, int dpi) : tuval_(tuval), dpi_(dpi) {}

void EplCizici::ciz(const QByteArray& veri) {
    QStringDecoder cozucu("windows-1254");
    const QString metin = cozucu.decode(veri);
    static const QRegularExpression ayrac(QStringLiteral("\r\n|\n|\r"));
    for (const QString& s : metin.split(ayrac)) {
        tuval_.isEkle(s.size() + 1);
        satir(s);
    }
}

void EplCizici::isaretle(const QStringList& p, const QString& ad, const QString& neden) {
    tuval_.uyar(neden);
    tuval_.isaret(QPoint(EplSayisi(p, 0, 0), EplSayisi(p, 1, 0)), ad);
}

void EplCizici::satir(const QString& s) {
    if (s.trimmed().isEmpty() || s.startsWith(QLatin1Char(';')))
        return;
    const QString iki = s.left(2);
    if (iki == QLatin1String("LO") || iki == QLatin1String("LE") || iki == QLatin1String("LW")) {
        cizgi(Parametreler(s.mid(2)), iki == QLatin1String("LE"), iki == QLatin1String("LW"));
        return;
    }
    const QChar c = s[0];
    const QStringList p = Parametreler(s.mid(1));
    if (c == QLatin1Char('A'))
        yazi(p);
    else if (c == QLatin1Char('B'))
        barkod(p);
    else if (c == QLatin1Char('X'))
        kutu(p);
    else if (!QStringLiteral("NqQPDS").contains(c))
        // Clearing, size, printing, darkness and speed draw nothing; the rest is unknown.
        isaretle({}, s.left(2), QStringLiteral("Bilinmeyen komut: %1").arg(s.left(12)));
}

EtiketTuvali::Yazi EplCizici::font(int no, int yatay, int dikey) const {
    const EplFont& f = Fontlar[std::clamp(no, 1, 5) - 1];
    const bool yuksek = dpi_ >= 300;
    const int carpan = dpi_ >= 600 ? 2 : 1;
    EtiketTuvali::Yazi y;
    y.sabitAdim = true;
    y.genislik = (yuksek ? f.genislik300 : f.genislik203) * carpan * std::clamp(yatay, 1, 8);
    y.yukseklik = (yuksek ? f.yukseklik300 : f.yukseklik203) * carpan * std::clamp(dikey, 1, 9);
    return y;
}

void EplCizici::yazi(const QStringList& p) {
    const int no = EplSayisi(p, 3, 1);
    if (no < 1 || no > 5) {
        isaretle(p, QStringLiteral("A"),
                 QStringLiteral("Bilinmeyen yazı tipi: %1").arg(p.value(3)));
        return;
    }
    EtiketTuvali::Yazi y = font(no, EplSayisi(p, 4, 1), EplSayisi(p, 5, 1));
    y.nokta = QPoint(EplSayisi(p, 0, 0), EplSayisi(p, 1, 0));
    y.ters = p.value(6).trimmed() == QLatin1String("R");
    konumDenetle(p, QStringLiteral("A"));
    // Rotation 1..3: quarter turns clockwise about the starting point.
    tuval_.dondur(y.nokta, EplSayisi(p, 2, 0), {});
    tuval_.alanBasla(EtiketTuvali::AlanTuru::Yazi, p.value(7), y.ters);
    tuval_.yazi(y, p.value(7));
    tuval_.alanBitti();
    tuval_.duzelt();
}

void EplCizici::konumDenetle(const QStringList& p, const QString& ad) {
    if (EplSayisi(p, 0, 0) < 0 || EplSayisi(p, 1, 0) < 0)
        isaretle(p, ad,
                 QStringLiteral("Alan etiketin dışında başlıyor (%1,%2): kesilir")
                     .arg(EplSayisi(p, 0, 0))
                     .arg(EplSayisi(p, 1, 0)));
}

void EplCizici::barkod(const QStringList& p) {
    const QString tur = p.value(3).trimmed();
    const int dar = std::max(1, EplSayisi(p, 4, 2));
    const int genis = std::max(dar, EplSayisi(p, 5, dar * 3));
    const int yukseklik = std::max(1, EplSayisi(p, 6, 50));
    // The bytes the printer gets: a letter outside them is no symbol, not "?".
    QStringEncoder kodlayici("windows-1254");
    const QByteArray veri = kodlayici.encode(p.value(8));
    std::optional<std::vector<int>> cizgiler;
    QByteArray okunan = veri;
    // Zint's symbols: the EPL type, Zint's kind and whether elements are narrow or wide.
    static const struct {
        const char* ad;
        BarkodSembolu::Tur tur;
        bool oranli;
    } zintTurleri[] = {{"2", BarkodSembolu::Tur::IkiBesAraya, true},
                       {"9", BarkodSembolu::Tur::Kod93, false},
                       {"UA0", BarkodSembolu::Tur::UpcA, false},
                       {"UE0", BarkodSembolu::Tur::UpcE, false},
                       {"E80", BarkodSembolu::Tur::Ean8, false}};
    bool oranli = false;
    if (tur == QLatin1String("1")) {
        cizgiler = Kod128::moduller(veri);
    } else if (tur == QLatin1String("E30")) {
        if (const auto r = Ean13::rakamlar(veri)) {
            if (const auto z = BarkodSembolu::kodla(BarkodSembolu::Tur::Ean13, r->left(12)))
                cizgiler = z->moduller();
            okunan = *r;
        }
    } else if (tur == QLatin1String("3")) {
        cizgiler = Kod39::cizgiler(veri, dar, genis);
        okunan = Kod39::okunan(veri);
    } else {
        const auto z = std::find_if(std::begin(zintTurleri), std::end(zintTurleri),
                                    [&tur](const auto& t) { return tur == QLatin1String(t.ad); });
        if (z == std::end(zintTurleri)) {
            isaretle(p, QStringLiteral("B") + tur,
                     QStringLiteral("Bilinmeyen barkod türü: %1").arg(tur));
            return;
        }
        oranli = z->oranli;
        if (const auto sembol = BarkodSembolu::kodla(z->tur, veri)) {
            cizgiler = sembol->moduller();
            okunan = sembol->okunan();
        }
    }
    if (!cizgiler) {
        isaretle(p, QStringLiteral("B"),
                 QStringLiteral("Barkod bu veriyi almıyor: %1").arg(p.value(8)));
        return;
    }
    if (tur != QLatin1String("3"))
        for (int& g : *cizgiler)
            g = oranli ? (g > 1 ? genis : dar) : g * dar;
    const QPoint n(EplSayisi(p, 0, 0), EplSayisi(p, 1, 0));
    konumDenetle(p, QStringLiteral("B"));
    tuval_.dondur(n, EplSayisi(p, 2, 0), {});
    tuval_.alanBasla(EtiketTuvali::AlanTuru::Barkod, p.value(8), false);
    const int w = tuval_.cubuklar(n, *cizgiler, yukseklik, false);
    if (p.value(7).trimmed() == QLatin1String("B")) {
        EtiketTuvali::Yazi y = font(2, 1, 1);
        QStringDecoder cozucu("windows-1254");
        const QString metin = cozucu.decode(okunan);
        y.nokta = QPoint(n.x() + (w - tuval_.yaziGenisligi(y, metin)) / 2, n.y() + yukseklik + 2);
        tuval_.yazi(y, metin);
    }
    tuval_.alanBitti();
    tuval_.duzelt();
}

void EplCizici::cizgi(const QStringList& p, bool ters, bool beyaz) {
    const QRect r(EplSayisi(p, 0, 0), EplSayisi(p, 1, 0), std::max(1, EplSayisi(p, 2, 1)),
                  std::max(1, EplSayisi(p, 3, 1)));
    tuval_.alanBasla(EtiketTuvali::AlanTuru::Grafik, QString(), ters || beyaz);
    tuval_.kutu(r, std::min(r.width(), r.height()), beyaz, ters);
    tuval_.alanBitti();
}

void EplCizici::kutu(const QStringList& p) {
    const QPoint a(EplSayisi(p, 0, 0), EplSayisi(p, 1, 0));
    const QPoint b(EplSayisi(p, 3, a.x()), EplSayisi(p, 4, a.y()));
    const QRect r = QRect(a, QSize(b.x() - a.x(), b.y() - a.y())).normalized();
    tuval_.alanBasla(EtiketTuvali::AlanTuru::Grafik, QString(), false);
    tuval_.kutu(r, std::max(1, EplSayisi(p, 2, 1)), false, false);
    tuval_.alanBitti();
}
