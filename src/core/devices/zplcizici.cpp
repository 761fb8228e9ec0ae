#include "zplcizici.h"

#include "barkodsembolu.h"
#include "ean13.h"
#include "kod128.h"
#include "kod39.h"

#include <QStringDecoder>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

namespace {

// A printer takes at most 32000 in any parameter; a larger one is held there,
// so that sums of positions never leave int.
constexpr int EnBuyukSayi = 32000;

int ZplSayisi(const QList<QByteArray>& p, int i, int varsayilan) {
    if (i >= p.size())
        return varsayilan;
    bool tamam = false;
    const qlonglong n = p[i].trimmed().toLongLong(&tamam);
    if (!tamam)
        return varsayilan;
    return int(std::clamp<qlonglong>(n, -EnBuyukSayi, EnBuyukSayi));
}

char Harf(const QList<QByteArray>& p, int i, char varsayilan) {
    if (i >= p.size() || p[i].trimmed().isEmpty())
        return varsayilan;
    return p[i].trimmed().at(0);
}

// Heights and widths at 203 dpi of the printers' bitmap fonts; 0 is scalable.
struct FontBoyu {
    char ad;
    int yukseklik;
    int genislik;
};
constexpr FontBoyu FontBoylari[] = {{'A', 9, 5},   {'B', 11, 7},  {'C', 18, 10},
                                    {'D', 18, 10}, {'E', 28, 15}, {'F', 26, 13},
                                    {'G', 60, 40}, {'H', 21, 13}, {'0', 15, 12}};

FontBoyu Boy(char ad, int dpi) {
    FontBoyu b{ad, 15, 12};
    for (const FontBoyu& f : FontBoylari)
        if (f.ad == ad)
            b = f;
    b.yukseklik = b.yukseklik * dpi / 203;
    b.genislik = b.genislik * dpi / 203;
    return b;
}

constexpr int EnBuyukYazi = 2000;

// Quarter turns clockwise of an orientation letter: N, R, I, B.
std::optional<int> Yon(const QByteArray& p) {
    const QByteArray t = p.trimmed().toUpper();
    if (t.isEmpty())
        return std::nullopt;
    const qsizetype i = QByteArray("NRIB").indexOf(t.at(0));
    return i < 0 ? std::nullopt : std::optional<int>(int(i));
}

// ^FH: the indicator and two hex digits stand for one byte.
QByteArray HexCoz(const QByteArray& veri, char isaret) {
    QByteArray s;
    s.reserve(veri.size());
    for (qsizetype i = 0; i < veri.size(); ++i) {
        if (veri[i] == isaret && i + 2 < veri.size() && std::isxdigit(uchar(veri[i + 1])) &&
            std::isxdigit(uchar(veri[i + 2]))) {
            s += char(veri.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            s += veri[i];
        }
    }
    return s;
}

bool BitmapFont(char ad) {
    return ad >= 'A' && ad <= 'H';
}

// Settings a printer keeps that change nothing in the picture.
bool ResmeEtkisiz(const QByteArray& ad) {
    static const QList<QByteArray> adlar = {"XA", "PQ", "MD", "SD", "PR", "MM", "MN", "MT",
                                            "PO", "PM", "JZ", "LS", "LT", "FX", "MU"};
    return adlar.contains(ad);
}

} // namespace

ZplCizici::ZplCizici(EtiketTuvali& tuval, int dpi) : tuval_(tuval), dpi_(dpi) {
    const FontBoyu a = Boy('A', dpi);
    varsayilanYazi_ = {'A', a.yukseklik, a.genislik};
    modul_ = 2;
}

void ZplCizici::ciz(const QByteArray& veri) {
    const qsizetype n = veri.size();
    qsizetype i = 0;
    while (i < n && veri[i] != '^' && veri[i] != '~')
        ++i;
    // Each command runs to the next caret or tilde; every byte is read once.
    while (i < n) {
        qsizetype son = i + 1;
        while (son < n && veri[son] != '^' && veri[son] != '~')
            ++son;
        const qsizetype govde = son - i - 1;
        tuval_.isEkle(1);
        if (govde > 0) {
            // ^A takes its font as the next character; every other command has two letters.
            const qsizetype adBoyu =
                std::min<qsizetype>(govde, veri[i + 1] == 'A' || veri[i + 1] == 'a' ? 1 : 2);
            QByteArray deger = veri.mid(i + 1 + adBoyu, govde - adBoyu);
            tuval_.isEkle(adBoyu + deger.size());
            deger.replace('\r', QByteArray()).replace('\n', QByteArray());
            komut(veri.mid(i + 1, adBoyu).toUpper(), deger);
        }
        i = son;
    }
    if (veri_ || kutu_)
        alaniBitir();
}

void ZplCizici::uyar(const QString& metin, const QString& isaret) {
    tuval_.uyar(metin);
    tuval_.isaret(alanNoktasi(), isaret);
}

void ZplCizici::bilinmeyen(const QByteArray& ad) {
    tuval_.uyar(QStringLiteral("Bilinmeyen komut: ^%1").arg(QString::fromLatin1(ad)));
    if (bilinmeyenAlan_.isEmpty())
        bilinmeyenAlan_ = ad;
}

void ZplCizici::komut(const QByteArray& ad, const QByteArray& deger) {
    // After the first format that drew something, further formats are
    // counted, not drawn over it.
    if (ad == "XA") {
        if (bicimBitti_ && !atla_) {
            atla_ = true;
            tuval_.uyar(QStringLiteral("Dosyada birden çok etiket var: yalnız ilki çizildi"));
        }
        return;
    }
    if (atla_)
        return;
    if (ad == "FD") {
        veri_ = deger;
        return;
    }
    const QList<QByteArray> p = deger.split(',');
    if (alanKomutu(ad, p) || barkodKomutu(ad, p) || ayarKomutu(ad, p))
        return;
    bilinmeyen(ad);
}

bool ZplCizici::alanKomutu(const QByteArray& ad, const QList<QByteArray>& p) {
    if (ad == "FO" || ad == "FT") {
        alanYeri_ = QPoint(ZplSayisi(p, 0, 0), ZplSayisi(p, 1, 0));
        taban_ = ad == "FT";
    } else if (ad == "FS") {
        alaniBitir();
    } else if (ad == "FR") {
        ters_ = true;
    } else if (ad == "FH") {
        hexIsareti_ = p.value(0).isEmpty() ? '_' : p[0].at(0);
    } else if (ad == "FW") {
        varsayilanYon_ = Yon(p.value(0)).value_or(varsayilanYon_);
    } else if (ad == "A") {
        const QByteArray ilk = p.value(0);
        YaziTipi t;
        // "^A0N,30,30": the font, then the orientation, height and width.
        QList<QByteArray> kalan = p;
        kalan[0] = ilk.mid(1);
        yaziTipiAl(ilk.isEmpty() ? '0' : char(ilk.at(0)), kalan, 1, t);
        yaziYonu_ = Yon(kalan[0]);
        yaziTipi_ = t;
    } else if (ad == "FB") {
        EtiketTuvali::Blok b;
        b.genislik = ZplSayisi(p, 0, 0);
        b.satirSayisi = ZplSayisi(p, 1, 1);
        b.aralik = ZplSayisi(p, 2, 0);
        const char h = Harf(p, 3, 'L');
        b.hiza = h == 'C'   ? EtiketTuvali::Hiza::Orta
                 : h == 'R' ? EtiketTuvali::Hiza::Sag
                            : EtiketTuvali::Hiza::Sol;
        if (b.genislik > 0)
            blok_ = b;
    } else if (ad == "GB") {
        kutu_ = p;
    } else {
        return false;
    }
    return true;
}

bool ZplCizici::barkodKomutu(const QByteArray& ad, const QList<QByteArray>& p) {
    if (ad == "BY") {
        modul_ = std::clamp(ZplSayisi(p, 0, modul_), 1, 10);
        bool tamam = false;
        const double r = p.value(1).trimmed().toDouble(&tamam);
        if (tamam)
            oran_ = std::clamp(r, 2.0, 3.0);
        barkodYuksekligi_ = ZplSayisi(p, 2, barkodYuksekligi_);
        return true;
    }
    static const QList<std::pair<QByteArray, Barkod>> turler = {
        {"BC", Barkod::Kod128},     {"B3", Barkod::Kod39},       {"BE", Barkod::Ean13},
        {"BQ", Barkod::Qr},         {"B2", Barkod::IkiBesAraya}, {"BA", Barkod::Kod93},
        {"BU", Barkod::UpcA},       {"B9", Barkod::UpcE},        {"B8", Barkod::Ean8},
        {"BX", Barkod::DataMatrix}, {"B7", Barkod::Pdf417}};
    Barkod tur = Barkod::Yok;
    for (const auto& [kod, t] : turler)
        if (kod == ad)
            tur = t;
    if (tur == Barkod::Yok)
        return false;
    barkodYonu_ = Yon(p.value(0));
    barkod_ = tur;
    barkodParam_ = p;
    return true;
}

bool ZplCizici::ayarKomutu(const QByteArray& ad, const QList<QByteArray>& p) {
    if (ad == "XZ") {
        if (veri_ || kutu_)
            alaniBitir();
        bicimBitti_ = bicimBitti_ || cizildi_;
    } else if (ad == "LR") {
        lrTers_ = Harf(p, 0, 'N') == 'Y';
    } else if (ad == "LH") {
        ev_ = QPoint(ZplSayisi(p, 0, 0), ZplSayisi(p, 1, 0));
    } else if (ad == "CI") {
        kodSayfasi_ = ZplSayisi(p, 0, 0);
        if (kodSayfasi_ != 0 && kodSayfasi_ != 13 && kodSayfasi_ != 28)
            uyar(QStringLiteral("^CI%1 bilinmiyor: Windows-1254 okundu").arg(kodSayfasi_),
                 QStringLiteral("CI"));
    } else if (ad == "CF") {
        YaziTipi t = varsayilanYazi_;
        QList<QByteArray> kalan = p;
        const char f = kalan.value(0).trimmed().isEmpty() ? t.ad : char(kalan[0].trimmed()[0]);
        kalan[0] = "N";
        yaziTipiAl(f, kalan, 1, t);
        varsayilanYazi_ = t;
    } else if (ad == "PW" || ad == "LL" || ResmeEtkisiz(ad)) {
        // Size came from the pre-scan; the rest set up the printer, not the picture.
    } else {
        return false;
    }
    return true;
}

// p[ilk] is the height and p[ilk + 1] the width; a missing one follows the other.
void ZplCizici::yaziTipiAl(char ad, const QList<QByteArray>& p, int ilk, YaziTipi& hedef) const {
    const FontBoyu b = Boy(ad, dpi_);
    const int h = ZplSayisi(p, ilk, 0);
    const int w = ZplSayisi(p, ilk + 1, 0);
    hedef.ad = ad;
    hedef.yukseklik = h > 0 ? h : w > 0 ? w * b.yukseklik / b.genislik : b.yukseklik;
    hedef.genislik = w > 0 ? w : h > 0 ? h * b.genislik / b.yukseklik : b.genislik;
    if (ad == '0' && w <= 0)
        hedef.genislik = hedef.yukseklik;
    // Printers take at most 32000; a preview glyph that large only costs time.
    hedef.yukseklik = std::clamp(hedef.yukseklik, 1, EnBuyukYazi);
    hedef.genislik = std::clamp(hedef.genislik, 1, EnBuyukYazi);
}

QString ZplCizici::metin(const QByteArray& veri) const {
    QStringDecoder cozucu(kodSayfasi_ == 28 ? "UTF-8" : "windows-1254");
    return cozucu.decode(veri);
}

EtiketTuvali::Yazi ZplCizici::yaziAyari(const YaziTipi& t, QPoint nokta, bool taban) const {
    EtiketTuvali::Yazi y;
    y.nokta = nokta;
    y.taban = taban;
    y.yukseklik = std::max(1, t.yukseklik);
    y.genislik = std::max(1, t.genislik);
    y.sabitAdim = BitmapFont(t.ad);
    y.ters = ters();
    return y;
}

void ZplCizici::alaniBitir() {
    if (veri_ && hexIsareti_)
        veri_ = HexCoz(*veri_, *hexIsareti_);
    const QPoint n = alanNoktasi();
    if ((veri_ || kutu_) && (n.x() < 0 || n.y() < 0))
        uyar(
            QStringLiteral("Alan etiketin dışında başlıyor (%1,%2): kesilir").arg(n.x()).arg(n.y()),
            QStringLiteral("FO"));
    cizildi_ = cizildi_ || veri_ || kutu_;
    if (!bilinmeyenAlan_.isEmpty()) {
        tuval_.isaret(alanNoktasi(), QString::fromLatin1(bilinmeyenAlan_));
    } else if (kutu_) {
        tuval_.alanBasla(EtiketTuvali::AlanTuru::Grafik, QString(), ters());
        const QList<QByteArray>& p = *kutu_;
        const int t = std::max(1, ZplSayisi(p, 2, 1));
        const int w = std::max(t, ZplSayisi(p, 0, t));
        const int h = std::max(t, ZplSayisi(p, 1, t));
        const QPoint n = alanNoktasi() - (taban_ ? QPoint(0, h) : QPoint());
        tuval_.kutu(QRect(n, QSize(w, h)), t, Harf(p, 3, 'B') == 'W', ters());
    } else if (barkod_ != Barkod::Yok && veri_) {
        tuval_.alanBasla(EtiketTuvali::AlanTuru::Barkod, metin(*veri_), ters());
        barkodCiz();
    } else if (veri_) {
        tuval_.alanBasla(EtiketTuvali::AlanTuru::Yazi, metin(*veri_), ters());
        yaziCiz();
    }
    tuval_.alanBitti();
    taban_ = false;
    yaziTipi_.reset();
    yaziYonu_.reset();
    barkodYonu_.reset();
    hexIsareti_.reset();
    blok_.reset();
    ters_ = false;
    barkod_ = Barkod::Yok;
    kutu_.reset();
    veri_.reset();
    bilinmeyenAlan_.clear();
}

void ZplCizici::dondur(int yon, QSize boyut) {
    // ^FO is the upper-left corner of the turned field; ^FT its turning point.
    QPoint kayma;
    if (!taban_)
        kayma = yon == 1   ? QPoint(boyut.height(), 0)
                : yon == 2 ? QPoint(boyut.width(), boyut.height())
                : yon == 3 ? QPoint(0, boyut.width())
                           : QPoint();
    tuval_.dondur(alanNoktasi(), yon, kayma);
}

void ZplCizici::yaziCiz() {
    const EtiketTuvali::Yazi y =
        yaziAyari(yaziTipi_.value_or(varsayilanYazi_), alanNoktasi(), taban_);
    const QString m = metin(*veri_);
    const int yon = yaziYonu_.value_or(varsayilanYon_);
    if (yon != 0) {
        const QSize boyut = blok_ ? QSize(blok_->genislik, std::max(1, blok_->satirSayisi) *
                                                                   (y.yukseklik + blok_->aralik) -
                                                               blok_->aralik)
                                  : QSize(tuval_.yaziGenisligi(y, m), y.yukseklik);
        dondur(yon, boyut);
    }
    if (blok_)
        tuval_.blok(y, *blok_, m);
    else
        tuval_.yazi(y, m);
    tuval_.duzelt();
}

EtiketTuvali::Yazi ZplCizici::okunanYazisi() const {
    // The line is printed in the field's ^A font; without one the printer
    // takes font A magnified by the module width.
    if (yaziTipi_)
        return yaziAyari(*yaziTipi_, QPoint(), false);
    const FontBoyu a = Boy('A', dpi_);
    EtiketTuvali::Yazi y = yaziAyari({'A', a.yukseklik * modul_, a.genislik * modul_}, {}, false);
    // Font A's characters stand one dot apart.
    y.genislik = (a.genislik + 1) * modul_;
    return y;
}

int ZplCizici::okunanAraligi() const {
    return (5 * modul_ + 1) / 2;
}

void ZplCizici::okunanYaz(const QRect& cubuklar, const QString& yazi, bool ustte) {
    EtiketTuvali::Yazi y = okunanYazisi();
    const int w = tuval_.yaziGenisligi(y, yazi);
    const int ust = ustte ? cubuklar.top() - okunanAraligi() - y.yukseklik
                          : cubuklar.bottom() + 1 + okunanAraligi();
    y.nokta = QPoint(cubuklar.left() + (cubuklar.width() - w) / 2, ust);
    tuval_.yazi(y, yazi);
}

void ZplCizici::matrisCiz() {
    const QByteArray& veri = *veri_;
    std::optional<BarkodSembolu> sembol;
    int modulGenislik = modul_;
    int modulYukseklik = modul_;
    if (barkod_ == Barkod::Qr) {
        modulGenislik = modulYukseklik =
            std::clamp(ZplSayisi(barkodParam_, 2, dpi_ >= 300 ? 3 : 2), 1, 10);
        int duzey = 2;
        QByteArray icerik = veri;
        // "QA,data": error correction letter and input mode before the comma.
        if (veri.size() >= 3 && veri[2] == ',' && QByteArray("LMQH").contains(veri[0])) {
            duzey = int(QByteArray("LMQH").indexOf(veri[0])) + 1;
            icerik = veri.mid(3);
        }
        sembol = BarkodSembolu::kodla(BarkodSembolu::Tur::Qr, icerik, duzey);
    } else if (barkod_ == Barkod::DataMatrix) {
        // ^BX's height is the size of one module.
        modulGenislik = modulYukseklik = std::clamp(ZplSayisi(barkodParam_, 1, modul_), 1, 100);
        sembol = BarkodSembolu::kodla(BarkodSembolu::Tur::DataMatrix, veri);
    } else {
        // ^B7: row height, security level, columns; the module width from ^BY.
        modulYukseklik = std::clamp(ZplSayisi(barkodParam_, 1, barkodYuksekligi_), 1, 1000);
        const int guvenlik = ZplSayisi(barkodParam_, 2, 0);
        const int sutun = ZplSayisi(barkodParam_, 3, 0);
        sembol = BarkodSembolu::kodla(BarkodSembolu::Tur::Pdf417, veri,
                                      guvenlik >= 1 && guvenlik <= 8 ? guvenlik : -1,
                                      sutun >= 1 && sutun <= 30 ? sutun : 0);
    }
    if (!sembol) {
        uyar(QStringLiteral("Barkod bu veriyi almıyor: %1").arg(metin(veri)),
             QStringLiteral("BARKOD"));
        return;
    }
    const QSize boyut(sembol->genislik() * modulGenislik, sembol->satirSayisi() * modulYukseklik);
    dondur(barkodYonu_.value_or(varsayilanYon_), boyut);
    tuval_.matris(alanNoktasi() - (taban_ ? QPoint(0, boyut.height()) : QPoint()), *sembol,
                  modulGenislik, modulYukseklik, ters());
    tuval_.duzelt();
}

// Bars of a Zint symbol in dots: a module is the ^BY width; symbols with two
// widths (2 of 5) take the ^BY ratio for their wide elements.
std::vector<int> ZplCizici::noktalar(const std::vector<int>& moduller, bool oranli) const {
    std::vector<int> g = moduller;
    const int genis = int(std::lround(oran_ * modul_));
    for (int& m : g)
        m = oranli ? (m > 1 ? genis : modul_) : m * modul_;
    return g;
}

void ZplCizici::barkodCiz() {
    if (barkod_ == Barkod::Qr || barkod_ == Barkod::DataMatrix || barkod_ == Barkod::Pdf417) {
        matrisCiz();
        return;
    }
    const QByteArray& veri = *veri_;
    const int hParam = barkod_ == Barkod::Kod39 ? 2 : 1;
    const int yukseklik = std::max(1, ZplSayisi(barkodParam_, hParam, barkodYuksekligi_));
    const char okunur = Harf(barkodParam_, hParam + 1, 'Y');
    const bool ustte = Harf(barkodParam_, hParam + 2, 'N') == 'Y';
    std::optional<std::vector<int>> cizgiler;
    QByteArray okunan = veri;
    if (barkod_ == Barkod::Kod128) {
        QByteArray v = veri;
        const char kip = Harf(barkodParam_, 5, 'N');
        if (kip != 'N' && kip != 'A')
            uyar(QStringLiteral("^BC kipi %1 bilinmiyor: otomatik kip çizildi")
                     .arg(QLatin1Char(kip)),
                 QStringLiteral("BC"));
        // A start subset invocation at the front; the subsets are chosen anyway.
        if (v.size() >= 2 && v[0] == '>' && QByteArray("9:;").contains(v[1]))
            v = v.mid(2);
        okunan = v;
        if (auto m = Kod128::moduller(v)) {
            for (int& g : *m)
                g *= modul_;
            cizgiler = std::move(m);
        }
    } else if (barkod_ == Barkod::Kod39) {
        const bool denetim = Harf(barkodParam_, 1, 'N') == 'Y';
        const int genis = int(std::lround(oran_ * modul_));
        cizgiler = Kod39::cizgiler(veri, modul_, genis, denetim);
        okunan = Kod39::okunan(veri, denetim);
    } else if (barkod_ == Barkod::Ean13) {
        if (const auto r = Ean13::rakamlar(veri)) {
            if (const auto z = BarkodSembolu::kodla(BarkodSembolu::Tur::Ean13, r->left(12))) {
                cizgiler = noktalar(z->moduller(), false);
                okunan = *r;
            }
        }
    } else {
        const bool ikiBes = barkod_ == Barkod::IkiBesAraya;
        const BarkodSembolu::Tur tur = ikiBes                     ? BarkodSembolu::Tur::IkiBesAraya
                                       : barkod_ == Barkod::Kod93 ? BarkodSembolu::Tur::Kod93
                                       : barkod_ == Barkod::UpcA  ? BarkodSembolu::Tur::UpcA
                                       : barkod_ == Barkod::UpcE  ? BarkodSembolu::Tur::UpcE
                                                                  : BarkodSembolu::Tur::Ean8;
        // ^B2's last parameter asks for the check digit.
        const int denetim = ikiBes && Harf(barkodParam_, 4, 'N') == 'Y' ? 1 : 0;
        if (const auto z = BarkodSembolu::kodla(tur, veri, -1, denetim)) {
            cizgiler = noktalar(z->moduller(), ikiBes);
            okunan = z->okunan();
        }
    }
    if (!cizgiler) {
        uyar(QStringLiteral("Barkod bu veriyi almıyor: %1").arg(metin(veri)),
             QStringLiteral("BARKOD"));
        return;
    }
    QPoint n = alanNoktasi() - (taban_ ? QPoint(0, yukseklik) : QPoint());
    const int satir = okunur == 'Y' ? okunanYazisi().yukseklik + okunanAraligi() : 0;
    if (ustte)
        n.ry() += satir;
    const int genislik = std::accumulate(cizgiler->begin(), cizgiler->end(), 0);
    dondur(barkodYonu_.value_or(varsayilanYon_), QSize(genislik, yukseklik + satir));
    tuval_.cubuklar(n, *cizgiler, yukseklik, ters());
    if (okunur == 'Y')
        okunanYaz(QRect(n, QSize(genislik, yukseklik)), metin(okunan), ustte);
    tuval_.duzelt();
}
