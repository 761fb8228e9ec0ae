#include "etikettuvali.h"

#include "barkodsembolu.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// A condensed bold sans, the free font nearest the printers' own scalable one.
QFont TemelYaziTipi() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStretch(QFont::Condensed);
    f.setWeight(QFont::Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A printer's font fills its cell so: capitals take the upper three quarters
// of the cell height, their top on the field origin, the baseline below them;
// descenders use the last quarter, accents on capitals rise above the origin.
// Scalable font 0 sets its figures half the character width apart.
constexpr double BuyukHarfPayi = 0.75;
constexpr double RakamAdimi = 0.5;

int TabanUzakligi(int yukseklik) {
    return int(std::lround(yukseklik * BuyukHarfPayi));
}

// Height of a capital and advance of a figure per pixel of font size.
struct YaziOranlari {
    double buyukHarf;
    double rakam;
};

const YaziOranlari& Oranlar() {
    static const YaziOranlari oran = [] {
        QFont f = TemelYaziTipi();
        f.setPixelSize(1000);
        const QFontMetricsF m(f);
        return YaziOranlari{m.capHeight() / 1000.0, m.horizontalAdvance(QLatin1Char('0')) / 1000.0};
    }();
    return oran;
}

// Control bytes of a template as \xNN, so a warning never carries them raw
// to a terminal or a log.
QString Gorunur(const QString& metin) {
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f ||
            (c.unicode() >= 0x80 && c.unicode() < 0xa0))
            s += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            s += c;
    }
    return s;
}

} // namespace

EtiketTuvali::EtiketTuvali(QSize boyut) : resim_(boyut, QImage::Format_RGB32) {
    resim_.fill(Qt::white);
    p_.begin(&resim_);
    p_.setRenderHint(QPainter::TextAntialiasing);
}

QImage EtiketTuvali::resim() {
    if (p_.isActive())
        p_.end();
    return resim_;
}

QFont EtiketTuvali::yaziTipi(int yukseklik) const {
    QFont f = TemelYaziTipi();
    f.setPixelSize(std::max(1, int(std::lround(yukseklik * BuyukHarfPayi / Oranlar().buyukHarf))));
    return f;
}

double EtiketTuvali::yatayOlcek(const Yazi& y) const {
    const double rakam = Oranlar().rakam * yaziTipi(y.yukseklik).pixelSize();
    const double adim = y.sabitAdim ? y.genislik : y.genislik * RakamAdimi;
    return adim / std::max(0.01, rakam);
}

int EtiketTuvali::yaziGenisligi(const Yazi& y, const QString& metin) const {
    adim_ += metin.size();
    if (y.sabitAdim)
        return int(metin.size()) * y.genislik;
    const QFontMetricsF m(yaziTipi(y.yukseklik));
    return int(m.horizontalAdvance(metin) * yatayOlcek(y) + 0.5);
}

QRect EtiketTuvali::yazi(const Yazi& y, const QString& metin) {
    const QFont f = yaziTipi(y.yukseklik);
    const QFontMetricsF m(f);
    const double olcek = yatayOlcek(y);
    const int taban = y.taban ? y.nokta.y() : y.nokta.y() + TabanUzakligi(y.yukseklik);
    const QRect hucre(y.nokta.x(), taban - TabanUzakligi(y.yukseklik), yaziGenisligi(y, metin),
                      y.yukseklik);
    murekkepEkle(hucre);
    p_.save();
    p_.setFont(f);
    if (y.ters) {
        p_.setCompositionMode(QPainter::CompositionMode_Difference);
        p_.setPen(Qt::white);
    } else {
        p_.setPen(Qt::black);
    }
    p_.translate(y.nokta.x(), taban);
    if (y.sabitAdim) {
        for (qsizetype i = 0; i < metin.size(); ++i) {
            // A glyph wider than the pitch is narrowed to stay in its cell.
            const double ilerleme = std::max(1.0, m.horizontalAdvance(metin[i]));
            const double karakterOlcegi = std::min(olcek, y.genislik / ilerleme);
            const double kayma = (y.genislik - ilerleme * karakterOlcegi) / 2;
            p_.save();
            p_.translate(double(i) * y.genislik + kayma, 0);
            p_.scale(karakterOlcegi, 1);
            p_.drawText(QPointF(0, 0), QString(metin[i]));
            p_.restore();
        }
    } else {
        p_.scale(olcek, 1);
        p_.drawText(QPointF(0, 0), metin);
    }
    p_.restore();
    return hucre;
}

void EtiketTuvali::blok(const Yazi& y, const Blok& b, const QString& metin) {
    // Words wrap at the block's width; "\\&" breaks a line. Text beyond the
    // last line is printed over it, as a printer does. Each word is measured
    // once, so a long text costs its length, not its square.
    const int enCok = std::max(1, b.satirSayisi);
    const int bosluk = yaziGenisligi(y, QStringLiteral(" "));
    QStringList satirlar;
    std::vector<int> genislikler;
    bool satirCok = false;
    for (const QString& paragraf : metin.split(QStringLiteral("\\&"))) {
        QString satir;
        int genislik = 0;
        bool ilk = true;
        for (const QString& sozcuk : paragraf.split(QLatin1Char(' '))) {
            const int w = yaziGenisligi(y, sozcuk);
            if (ilk) {
                satir = sozcuk;
                genislik = w;
                ilk = false;
            } else if (genislik + bosluk + w > b.genislik && int(satirlar.size()) < enCok - 1) {
                satirlar << satir;
                genislikler.push_back(genislik);
                satir = sozcuk;
                genislik = w;
            } else {
                satir += QLatin1Char(' ') + sozcuk;
                genislik += bosluk + w;
            }
        }
        if (int(satirlar.size()) < enCok) {
            satirlar << satir;
            genislikler.push_back(genislik);
        } else {
            satirCok = true;
            satirlar.last() += QLatin1Char(' ') + satir;
            genislikler.back() += bosluk + genislik;
        }
    }
    if (alanAcik_ && (satirCok || std::any_of(genislikler.begin(), genislikler.end(),
                                              [&b](int w) { return w > b.genislik; })))
        alanlar_.back().kutuTasti = true;
    Yazi satirYazisi = y;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const int kalan = b.genislik - genislikler[std::size_t(i)];
        const int kayma = b.hiza == Hiza::Orta ? kalan / 2 : b.hiza == Hiza::Sag ? kalan : 0;
        satirYazisi.nokta = y.nokta + QPoint(std::max(0, kayma), int(i) * (y.yukseklik + b.aralik));
        yazi(satirYazisi, satirlar[i]);
    }
}

void EtiketTuvali::doldur(const QRect& r, bool beyaz, bool ters) {
    if (ters) {
        p_.save();
        p_.setCompositionMode(QPainter::CompositionMode_Difference);
        p_.fillRect(r, Qt::white);
        p_.restore();
        return;
    }
    p_.fillRect(r, beyaz ? Qt::white : Qt::black);
}

void EtiketTuvali::kutu(const QRect& dis, int kalinlik, bool beyaz, bool ters) {
    const int t = std::max(1, kalinlik);
    const QRect r(dis.topLeft(), QSize(std::max(dis.width(), t), std::max(dis.height(), t)));
    if (2 * t >= r.width() || 2 * t >= r.height()) {
        murekkepEkle(r);
        doldur(r, beyaz, ters);
        return;
    }
    murekkepEkle(QRect(r.left(), r.top(), r.width(), t));
    murekkepEkle(QRect(r.left(), r.bottom() - t + 1, r.width(), t));
    murekkepEkle(QRect(r.left(), r.top(), t, r.height()));
    murekkepEkle(QRect(r.right() - t + 1, r.top(), t, r.height()));
    doldur(QRect(r.left(), r.top(), r.width(), t), beyaz, ters);
    doldur(QRect(r.left(), r.bottom() - t + 1, r.width(), t), beyaz, ters);
    doldur(QRect(r.left(), r.top() + t, t, r.height() - 2 * t), beyaz, ters);
    doldur(QRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t), beyaz, ters);
}

int EtiketTuvali::cubuklar(QPoint solUst, const std::vector<int>& genislikler, int yukseklik,
                           bool ters) {
    int x = solUst.x();
    for (std::size_t i = 0; i < genislikler.size(); ++i) {
        if (i % 2 == 0)
            doldur(QRect(x, solUst.y(), genislikler[i], yukseklik), false, ters);
        x += genislikler[i];
    }
    murekkepEkle(QRect(solUst, QSize(x - solUst.x(), yukseklik)));
    return x - solUst.x();
}

void EtiketTuvali::matris(QPoint solUst, const BarkodSembolu& s, int modulGenislik,
                          int modulYukseklik, bool ters) {
    murekkepEkle(
        QRect(solUst, QSize(s.genislik() * modulGenislik, s.satirSayisi() * modulYukseklik)));
    for (int y = 0; y < s.satirSayisi(); ++y)
        for (int x = 0; x < s.genislik(); ++x)
            if (s.koyu(x, y))
                doldur(QRect(solUst.x() + x * modulGenislik, solUst.y() + y * modulYukseklik,
                             modulGenislik, modulYukseklik),
                       false, ters);
}

void EtiketTuvali::alanBasla(AlanTuru tur, const QString& ad, bool ters) {
    alanAcik_ = alanlar_.size() < kEnCokAlan;
    if (alanAcik_)
        alanlar_.push_back({tur, ad, ters, false, {}});
}

void EtiketTuvali::alanBitti() {
    alanAcik_ = false;
}

void EtiketTuvali::murekkepEkle(const QRect& r) {
    if (alanAcik_ && alanlar_.back().murekkep.size() < 64)
        alanlar_.back().murekkep.push_back(p_.transform().mapRect(r));
}

QStringList EtiketTuvali::tasmalar() {
    const auto kisa = [](const QString& ad) {
        const QString s = ad.simplified();
        return QLatin1Char('"') + (s.size() > 30 ? s.left(29) + QChar(0x2026) : s) +
               QLatin1Char('"');
    };
    const auto ustUste = [](const Alan& a, const Alan& b) {
        for (const QRect& x : a.murekkep)
            for (const QRect& y : b.murekkep)
                if (x.intersects(y))
                    return true;
        return false;
    };
    const QRect etiket(QPoint(0, 0), resim_.size());
    QStringList l;
    for (std::size_t i = 0; i < alanlar_.size() && l.size() < kEnCokUyari; ++i) {
        const Alan& a = alanlar_[i];
        if (a.tur == AlanTuru::Grafik || a.murekkep.empty())
            continue;
        QRect kutu;
        for (const QRect& r : a.murekkep)
            kutu |= r;
        if (!etiket.contains(kutu))
            l << (a.tur == AlanTuru::Barkod
                      ? QStringLiteral("Barkod %1 etiketin dışına çıkıyor").arg(kisa(a.ad))
                      : QStringLiteral("%1 etiketin kenarından taşıyor").arg(kisa(a.ad)));
        if (a.kutuTasti)
            l << QStringLiteral("%1 ^FB kutusuna sığmıyor").arg(kisa(a.ad));
        // Reverse fields lie on ink on purpose; two graphics may touch.
        if (a.ters)
            continue;
        for (std::size_t j = 0; j < alanlar_.size() && l.size() < kEnCokUyari; ++j) {
            const Alan& b = alanlar_[j];
            if (j == i || b.ters || (b.tur != AlanTuru::Grafik && j < i) || !ustUste(a, b))
                continue;
            l << (b.tur == AlanTuru::Grafik
                      ? QStringLiteral("%1 bir çizginin üstüne biniyor").arg(kisa(a.ad))
                      : QStringLiteral("%1 ile %2 üst üste biniyor").arg(kisa(a.ad), kisa(b.ad)));
        }
    }
    for (const QString& t : l)
        uyar(t);
    return l;
}

void EtiketTuvali::dondur(QPoint merkez, int ceyrek, QPoint kayma) {
    QTransform t;
    t.translate(merkez.x() + kayma.x(), merkez.y() + kayma.y());
    t.rotate(90.0 * (((ceyrek % 4) + 4) % 4));
    t.translate(-merkez.x(), -merkez.y());
    p_.setTransform(t);
}

void EtiketTuvali::duzelt() {
    p_.resetTransform();
}

void EtiketTuvali::isaret(QPoint nokta, const QString& etiket) {
    constexpr int Kenar = 24;
    QRect r(std::clamp(nokta.x(), 0, std::max(0, resim_.width() - Kenar)),
            std::clamp(nokta.y(), 0, std::max(0, resim_.height() - Kenar)), Kenar, Kenar);
    // A sign never hides another: the next free place below, then to the
    // right. Past kEnCokIsaret signs the warnings alone tell the rest.
    if (isaretler_.size() >= kEnCokIsaret)
        return;
    const auto dolu = [this](const QRect& a) {
        return std::any_of(isaretler_.begin(), isaretler_.end(),
                           [&a](const QRect& b) { return b.intersects(a); });
    };
    for (std::size_t deneme = 0; deneme <= kEnCokIsaret && dolu(r); ++deneme) {
        r.translate(0, Kenar + 2);
        if (r.bottom() >= resim_.height())
            r.moveTo((r.x() + 4 * Kenar) % std::max(1, resim_.width() - Kenar), 0);
    }
    isaretler_.push_back(r);
    p_.save();
    p_.resetTransform();
    p_.setPen(QPen(Qt::red, 2));
    const QRect ic = r.adjusted(1, 1, -1, -1);
    p_.drawRect(ic);
    p_.drawLine(ic.topLeft(), ic.bottomRight());
    p_.drawLine(ic.topRight(), ic.bottomLeft());
    QFont f = yaziTipi(12);
    p_.setFont(f);
    p_.drawText(r.topRight() + QPoint(3, 14), Gorunur(etiket));
    p_.restore();
}

void EtiketTuvali::uyar(const QString& metin) {
    const QString m = Gorunur(metin);
    if (uyariKumesi_.contains(m))
        return;
    if (uyarilar_.size() >= kEnCokUyari) {
        if (++atlananUyari_ == 1)
            uyarilar_ << QStringLiteral("Başka uyarılar da var");
        return;
    }
    uyariKumesi_.insert(m);
    uyarilar_ << m;
}
