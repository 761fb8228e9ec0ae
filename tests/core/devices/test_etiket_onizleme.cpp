// The label preview: sample templates and a table of small labels drawn and
// read back: barcodes through zbar, text, boxes and lines by where ink lies.
#include "core/devices/ean13.h"
#include "core/devices/etiketciktisi.h"
#include "core/devices/etiketdoldurucu.h"
#include "core/devices/etiketonizleyici.h"
#include "core/devices/etikettuvali.h"
#include "core/devices/kod128.h"
#include "kaynakklasoru.h"
#include "qtyazdir.h"

#include <QStringEncoder>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <zbar.h>

namespace {

EtiketOnizlemesi Ciz(EtiketDili dil, const QByteArray& veri, int dpi = 203) {
    EtiketOnizlemeAyari a;
    a.dil = dil;
    a.dpi = dpi;
    return EtiketOnizleyici::ciz(veri, a);
}

bool Beyaz(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

bool Siyah(QRgb p) {
    return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
}

std::string Yaz(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The smallest rectangle holding every pixel that is not white.
QRect Murekkep(const QImage& r) {
    QRect kutu;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (!Beyaz(r.pixel(x, y)))
                kutu |= QRect(x, y, 1, 1);
    return kutu;
}

bool HepsiSiyah(const QImage& r, const QRect& alan) {
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (!Siyah(r.pixel(x, y)))
                return false;
    return true;
}

int Kirmizi(const QImage& r) {
    int n = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const QRgb p = r.pixel(x, y);
            n += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
        }
    return n;
}

// What an independent decoder reads from the picture.
QStringList BarkodlariOku(const QImage& resim) {
    using namespace zbar; // its C interface, as C++ sees it
    const QImage gri = resim.convertToFormat(QImage::Format_Grayscale8);
    QByteArray veri;
    for (int y = 0; y < gri.height(); ++y)
        veri.append(reinterpret_cast<const char*>(gri.constScanLine(y)), gri.width());
    std::unique_ptr<zbar_image_scanner_t, decltype(&zbar_image_scanner_destroy)> tarayici(
        zbar_image_scanner_create(), &zbar_image_scanner_destroy);
    zbar_image_scanner_set_config(tarayici.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar_image_t, decltype(&zbar_image_destroy)> goruntu(zbar_image_create(),
                                                                         &zbar_image_destroy);
    zbar_image_set_format(goruntu.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(goruntu.get(), unsigned(gri.width()), unsigned(gri.height()));
    zbar_image_set_data(goruntu.get(), veri.constData(), unsigned(veri.size()), nullptr);
    zbar_scan_image(tarayici.get(), goruntu.get());
    QStringList okunan;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(goruntu.get()); s;
         s = zbar_symbol_next(s))
        okunan << QString::fromUtf8(zbar_symbol_get_data(s));
    return okunan;
}

// Widths of the black runs along one row, from the first black pixel.
std::vector<int> Cubuklar(const QImage& r, int y) {
    std::vector<int> g;
    int uzunluk = 0;
    for (int x = 0; x < r.width(); ++x) {
        if (Siyah(r.pixel(x, y))) {
            ++uzunluk;
        } else if (uzunluk) {
            g.push_back(uzunluk);
            uzunluk = 0;
        }
    }
    if (uzunluk)
        g.push_back(uzunluk);
    return g;
}

QByteArray Zpl(const char* govde) {
    return QByteArray("^XA^PW400^LL300") + govde + "^XZ";
}

QByteArray Epl(const char* govde) {
    return QByteArray("N\r\nq400\r\nQ300,24\r\n") + govde + "\r\nP1\r\n";
}

EtiketGirdisi OrnekGirdi() {
    EtiketGirdisi g;
    g.metre = QStringLiteral("125.30");
    g.barkod = QStringLiteral("10328170632");
    g.topNo = 35;
    g.zaman = QDateTime(QDate(2024, 3, 28), QTime(17, 6, 32));
    g.musteri = QStringLiteral("Şule Tekstil");
    g.alanlar = {QStringLiteral("4711"), {}, {}, {}, {}, {}};
    g.adlar = {QStringLiteral("Parti No"), {}, {}, {}, {}, {}};
    g.dizler[0] = QStringLiteral("Parti No");
    g.kg = QStringLiteral("21.50");
    g.kgYaz = true;
    return g;
}

TEST(EtiketOnizleme, OrnekSablonlarCizilirVeOkunur) {
    const struct {
        const char* dosya;
        EtiketDili dil;
        QRect baslik;   // where the heading's ink must be (accents of capitals rise above)
        QRect ustCizgi; // the rule under the heading: all black
    } ornekler[] = {
        {"test.zvos", EtiketDili::ZPL, QRect(20, 5, 760, 50), QRect(20, 60, 760, 2)},
        {"test.evos", EtiketDili::EPL, QRect(20, 8, 760, 31), QRect(20, 55, 760, 2)},
        {"test.pvos", EtiketDili::PPL, QRect(20, 8, 760, 31), QRect(20, 55, 760, 2)},
    };
    for (const auto& o : ornekler) {
        SCOPED_TRACE(o.dosya);
        const EtiketSablonu s = EtiketSablonu::metinDosyasiYukle(
            QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/") + QLatin1String(o.dosya));
        ASSERT_TRUE(s.tamam());
        EtiketGirdisi g = OrnekGirdi();
        g.dil = o.dil;
        const EtiketSonucu dolu = EtiketDeiskenMi(s.satirlar(), g);
        const EtiketOnizlemesi on = Ciz(o.dil, EtiketCiktisi::EtiketVerisi(dolu.satirlar));
        EXPECT_TRUE(on.uyarilar.isEmpty()) << on.uyarilar.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(on.resim.size(), QSize(800, 400));
        EXPECT_EQ(BarkodlariOku(on.resim), QStringList{QStringLiteral("10328170632")});
        EXPECT_TRUE(HepsiSiyah(on.resim, o.ustCizgi));
        QImage baslik = on.resim.copy(0, 0, 800, o.ustCizgi.top());
        EXPECT_TRUE(o.baslik.contains(Murekkep(baslik))) << Yaz(Murekkep(baslik));
        EXPECT_GT(Murekkep(baslik).width(), 100);
    }
}

struct OnizlemeDurumu {
    const char* ad;
    EtiketDili dil;
    QByteArray veri;
    QRect murekkep; // all ink within (empty: not checked)
    QString barkod; // what zbar must read (empty: no barcode)
    int modul = 0;  // narrowest bar in dots, on the middle row of the ink
    int uyari = 0;  // warnings expected
};

TEST(EtiketOnizleme, KucukEtiketTablosu) {
    const QByteArray turkceUtf8 = QStringLiteral("ÇĞİÖŞÜ çğıöşü").toUtf8();
    const OnizlemeDurumu durumlar[] = {
        {"text at ^FO in its cell",
         EtiketDili::ZPL,
         Zpl("^FO50,40^A0N,40,40^FDKumas 12^FS"),
         QRect(50, 39, 300, 41),
         {},
         0,
         0},
        {"^FT puts the baseline",
         EtiketDili::ZPL,
         Zpl("^FT50,100^A0N,40,40^FDMETRE^FS"),
         QRect(50, 60, 150, 41),
         {},
         0,
         0},
        {"^LH moves the origin",
         EtiketDili::ZPL,
         Zpl("^LH100,50^FO10,10^A0N,30,30^FDA^FS"),
         QRect(110, 60, 40, 30),
         {},
         0,
         0},
        {"^CF sets the default font",
         EtiketDili::ZPL,
         Zpl("^CF0,60^FO20,20^FDX^FS"),
         QRect(20, 20, 60, 60),
         {},
         0,
         0},
        {"^A with a bitmap font",
         EtiketDili::ZPL,
         Zpl("^FO20,20^ADN,36,20^FDAB^FS"),
         QRect(20, 20, 40, 36),
         {},
         0,
         0},
        {"^FB centres in its width",
         EtiketDili::ZPL,
         Zpl("^FO0,20^A0N,30,30^FB400,1,0,C^FDAB^FS"),
         QRect(170, 20, 60, 30),
         {},
         0,
         0},
        {"^FB right aligns",
         EtiketDili::ZPL,
         Zpl("^FO0,20^A0N,30,30^FB400,1,0,R^FDAB^FS"),
         QRect(330, 20, 70, 30),
         {},
         0,
         0},
        {"^FB wraps into lines",
         EtiketDili::ZPL,
         Zpl("^FO10,10^A0N,30,30^FB120,3,0,L^FDKUMAS KUMAS KUMAS^FS"),
         QRect(10, 10, 120, 90),
         {},
         0,
         0},
        {"Turkish text under ^CI28: accents rise above the capitals",
         EtiketDili::ZPL,
         Zpl(("^CI28^FO20,20^A0N,40,40^FD" + turkceUtf8 + "^FS").constData()),
         QRect(20, 8, 380, 52),
         {},
         0,
         0},
        {"^PQ, ^FX and printer settings draw nothing",
         EtiketDili::ZPL,
         Zpl("^FX yorum^PQ3^MMT^PR4^MD10~SD15^FO5,5^GB10,10,10^FS"),
         QRect(5, 5, 10, 10),
         {},
         0,
         0},
        {"^BC Code 128", EtiketDili::ZPL, Zpl("^BY3^FO40,40^BCN,100,Y,N,N,A^FD10328170632^FS"),
         QRect(40, 40, 340, 130), QStringLiteral("10328170632"), 3, 0},
        {"^BC with letters and ^BY2", EtiketDili::ZPL, Zpl("^BY2^FO40,40^BCN,80,N^FDKT-2024/ab^FS"),
         QRect(40, 40, 300, 80), QStringLiteral("KT-2024/ab"), 2, 0},
        {"^B3 Code 39", EtiketDili::ZPL, Zpl("^BY2,3^FO30,40^B3N,N,80,Y,N^FDKT-2024^FS"),
         QRect(30, 40, 340, 120), QStringLiteral("KT-2024"), 2, 0},
        {"^BC UCC mode is drawn in automatic mode, with a warning", EtiketDili::ZPL,
         Zpl("^BY2^FO40,40^BCN,80,N,N,N,U^FD12345678^FS"), QRect(24, 24, 300, 96),
         QStringLiteral("12345678"), 2, 1},
        {"^BE EAN-13 with its check digit", EtiketDili::ZPL,
         Zpl("^BY2^FO60,40^BEN,80,Y,N^FD590123412345^FS"), QRect(60, 40, 260, 120),
         QStringLiteral("5901234123457"), 2, 0},
        {"^BQ QR code", EtiketDili::ZPL, Zpl("^FO60,40^BQN,2,4^FDQA,KuponTakip 123^FS"),
         QRect(60, 40, 200, 200), QStringLiteral("KuponTakip 123"), 0, 0},
        {"^B2 Interleaved 2 of 5 with the ^BY ratio", EtiketDili::ZPL,
         Zpl("^BY2,3^FO40,40^B2N,80,Y,N,N^FD12345678^FS"), QRect(40, 40, 300, 120),
         QStringLiteral("12345678"), 2, 0},
        {"^BA Code 93", EtiketDili::ZPL, Zpl("^BY2^FO40,40^BAN,80,Y,N,N^FDKT-2024^FS"),
         QRect(40, 40, 300, 120), QStringLiteral("KT-2024"), 2, 0},
        {"^BU UPC-A", EtiketDili::ZPL, Zpl("^BY2^FO40,40^BUN,80,Y,N,Y^FD12345678901^FS"),
         QRect(40, 40, 300, 120), QStringLiteral("123456789012"), 2, 0},
        {"^B8 EAN-8", EtiketDili::ZPL, Zpl("^BY2^FO40,40^B8N,80,Y,N^FD1234567^FS"),
         QRect(40, 40, 300, 120), QStringLiteral("12345670"), 2, 0},
        {"^BX Data Matrix",
         EtiketDili::ZPL,
         Zpl("^FO40,40^BXN,6,200^FDKuponTakip 123^FS"),
         QRect(40, 40, 160, 160),
         {},
         0,
         0},
        {"^B7 PDF417",
         EtiketDili::ZPL,
         Zpl("^BY2^FO20,40^B7N,6,3,3^FDKuponTakip 123^FS"),
         QRect(20, 40, 370, 200),
         {},
         0,
         0},
        {"EPL Code 93", EtiketDili::EPL, Epl("B40,40,0,9,2,6,80,N,\"KT-2024\""),
         QRect(40, 40, 300, 80), QStringLiteral("KT-2024"), 2, 0},
        {"unknown field command is marked",
         EtiketDili::ZPL,
         Zpl("^FO60,60^B0N,10^FDx^FS"),
         QRect(59, 59, 80, 30),
         {},
         0,
         1},
        {"unknown label command is listed",
         EtiketDili::ZPL,
         Zpl("^FO30,30^XY12^FS"),
         QRect(29, 29, 80, 30),
         {},
         0,
         1},
        {"EPL text in font 3",
         EtiketDili::EPL,
         Epl("A40,30,0,3,1,1,N,\"KUMAS\""),
         QRect(40, 29, 60, 21),
         {},
         0,
         0},
        {"EPL font 4 doubled",
         EtiketDili::EPL,
         Epl("A40,30,0,4,2,2,N,\"AB\""),
         QRect(40, 30, 56, 48),
         {},
         0,
         0},
        {"EPL font 5",
         EtiketDili::EPL,
         Epl("A40,30,0,5,1,1,N,\"12\""),
         QRect(40, 29, 64, 49),
         {},
         0,
         0},
        {"EPL Code 128", EtiketDili::EPL, Epl("B40,40,0,1,2,6,80,B,\"10328170632\""),
         QRect(40, 40, 300, 110), QStringLiteral("10328170632"), 2, 0},
        {"EPL EAN-13", EtiketDili::EPL, Epl("B60,40,0,E30,3,6,80,N,\"590123412345\""),
         QRect(60, 40, 290, 80), QStringLiteral("5901234123457"), 3, 0},
        {"PPL reads the same commands", EtiketDili::PPL,
         QByteArray("N\r\nD8\r\nS3\r\nq400\r\nQ300,24\r\nB40,40,0,1,3,6,80,N,\"A1234\"\r\nP1\r\n"),
         QRect(40, 40, 300, 80), QStringLiteral("A1234"), 3, 0},
        {"EPL unknown command is marked",
         EtiketDili::EPL,
         Epl("ZZ40,40"),
         QRect(0, 0, 80, 30),
         {},
         0,
         1},
    };
    for (const OnizlemeDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const EtiketOnizlemesi on = Ciz(d.dil, d.veri);
        EXPECT_EQ(on.uyarilar.size(), d.uyari) << on.uyarilar.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Kirmizi(on.resim) > 0, d.uyari > 0);
        const QRect m = Murekkep(on.resim);
        EXPECT_FALSE(m.isEmpty());
        EXPECT_TRUE(d.murekkep.contains(m)) << Yaz(m);
        // Ink fills a good part of its box, so a field drawn tiny is caught.
        EXPECT_GT(m.width() * 3, d.murekkep.width()) << Yaz(m);
        EXPECT_EQ(BarkodlariOku(on.resim),
                  d.barkod.isEmpty() ? QStringList() : QStringList{d.barkod});
        if (d.modul) {
            const std::vector<int> c = Cubuklar(on.resim, m.top() + 20);
            ASSERT_FALSE(c.empty());
            EXPECT_EQ(*std::min_element(c.begin(), c.end()), d.modul);
        }
    }
}

// Fully black boxes and lines lie exactly where the commands put them.
TEST(EtiketOnizleme, KutularVeCizgiler) {
    const struct {
        const char* ad;
        EtiketDili dil;
        QByteArray veri;
        QRect siyah;
        QRect beyaz; // white inside (empty: none)
    } durumlar[] = {
        {"^GB filled",
         EtiketDili::ZPL,
         Zpl("^LH100,50^FO10,10^GB50,30,30^FS"),
         QRect(110, 60, 50, 30),
         {}},
        {"^GB frame", EtiketDili::ZPL, Zpl("^FO20,20^GB200,100,4^FS"), QRect(20, 20, 200, 4),
         QRect(24, 24, 192, 92)},
        {"^GB line", EtiketDili::ZPL, Zpl("^FO20,60^GB360,3,3^FS"), QRect(20, 60, 360, 3), {}},
        {"^FR inverts what lies below", EtiketDili::ZPL,
         Zpl("^FO20,20^GB100,100,100^FS^FO20,20^FR^GB50,50,50^FS"), QRect(70, 70, 50, 50),
         QRect(20, 20, 50, 50)},
        {"EPL LO line", EtiketDili::EPL, Epl("LO20,55,360,2"), QRect(20, 55, 360, 2), {}},
        {"EPL X box", EtiketDili::EPL, Epl("X20,20,3,220,120"), QRect(20, 20, 200, 3),
         QRect(23, 23, 194, 94)},
        {"EPL LE inverts", EtiketDili::EPL, Epl("LO20,20,100,100\r\nLE20,20,50,50"),
         QRect(70, 70, 50, 50), QRect(20, 20, 50, 50)},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const EtiketOnizlemesi on = Ciz(d.dil, d.veri);
        EXPECT_TRUE(on.uyarilar.isEmpty());
        EXPECT_TRUE(HepsiSiyah(on.resim, d.siyah));
        if (!d.beyaz.isEmpty()) {
            EXPECT_TRUE(Murekkep(on.resim.copy(d.beyaz)).isEmpty());
        } else {
            EXPECT_EQ(Murekkep(on.resim), d.siyah);
        }
    }
}

// The program sends Windows-1254 unless the label asks for UTF-8: both draw
// the same Turkish letters, and no letter is lost to a replacement mark.
TEST(EtiketOnizleme, TurkceHarflerIkiKodlamadaAyni) {
    const QString metin = QStringLiteral("ŞÜKRÜ İĞNE çığ");
    const QByteArray utf8 = "^XA^CI28^PW400^LL100^FO10,10^A0N,40,40^FD" + metin.toUtf8() + "^FS^XZ";
    QStringEncoder kodlayici("windows-1254");
    const QByteArray cp1254 =
        "^XA^PW400^LL100^FO10,10^A0N,40,40^FD" + QByteArray(kodlayici.encode(metin)) + "^FS^XZ";
    const QByteArray soru =
        "^XA^PW400^LL100^FO10,10^A0N,40,40^FD" + QByteArray(metin.size(), '?') + "^FS^XZ";
    const QImage a = Ciz(EtiketDili::ZPL, utf8).resim;
    EXPECT_EQ(a, Ciz(EtiketDili::ZPL, cp1254).resim);
    EXPECT_NE(a, Ciz(EtiketDili::ZPL, soru).resim);
    QStringEncoder eplKodlayici("windows-1254");
    const QByteArray epl = "N\r\nq400\r\nQ100,24\r\nA10,10,0,3,1,1,N,\"" +
                           QByteArray(eplKodlayici.encode(QStringLiteral("ŞĞİ"))) + "\"\r\nP1\r\n";
    EXPECT_NE(
        Ciz(EtiketDili::EPL, epl).resim,
        Ciz(EtiketDili::EPL, "N\r\nq400\r\nQ100,24\r\nA10,10,0,3,1,1,N,\"SGI\"\r\nP1\r\n").resim);
}

TEST(EtiketOnizleme, BoyutVeCozunurluk) {
    // Without ^PW/^LL the fallback size in millimetres at the given resolution.
    EXPECT_EQ(Ciz(EtiketDili::ZPL, "^XA^XZ").resim.size(), QSize(800, 400));
    EXPECT_EQ(Ciz(EtiketDili::ZPL, "^XA^XZ", 300).resim.size(), QSize(1200, 600));
    EXPECT_EQ(Ciz(EtiketDili::EPL, "N\r\nq600\r\nP1\r\n", 600).resim.size(), QSize(600, 1200));
    // A mistyped length does not ask for gigabytes.
    EXPECT_EQ(Ciz(EtiketDili::ZPL, "^XA^PW800^LL99999^XZ").resim.size(), QSize(800, 4000));
    // EPL fonts grow with the resolution.
    const QByteArray a = Epl("A0,0,0,3,1,1,N,\"W\"");
    EXPECT_LT(Murekkep(Ciz(EtiketDili::EPL, a).resim).height(),
              Murekkep(Ciz(EtiketDili::EPL, a, 300).resim).height());
}

// Font 0 fills its cell as the printer's: capitals take three quarters of
// the cell height with their top on the field origin (^FT: their foot on
// it), figures stand half the character width apart.
TEST(EtiketOnizleme, YaziTipiSifirHucresi) {
    const struct { int h, w; } boylar[] = {{40, 40}, {100, 100}, {40, 80}, {26, 26}};
    for (const auto& b : boylar) {
        SCOPED_TRACE(QStringLiteral("^A0N,%1,%2").arg(b.h).arg(b.w).toStdString());
        const QByteArray font = "^A0N," + QByteArray::number(b.h) + "," + QByteArray::number(b.w);
        const QRect h = Murekkep(
            Ciz(EtiketDili::ZPL, "^XA^PW1600^LL400^FO50,40" + font + "^FDHHHH^FS^XZ").resim);
        EXPECT_NEAR(h.top(), 40, 1);
        EXPECT_NEAR(h.height(), b.h * 3 / 4.0, 1.5);
        const QRect ft = Murekkep(
            Ciz(EtiketDili::ZPL, "^XA^PW1600^LL400^FT50,200" + font + "^FDHHHH^FS^XZ").resim);
        EXPECT_NEAR(ft.bottom(), 199, 1);
        const auto rakamlar = [&](int n) {
            return Murekkep(Ciz(EtiketDili::ZPL, "^XA^PW1600^LL400^FO20,40" + font + "^FD" +
                                                     QByteArray(n, '0') + "^FS^XZ")
                                .resim)
                .width();
        };
        EXPECT_NEAR(rakamlar(10) - rakamlar(5), 5 * b.w / 2.0, 2.5);
    }
}

// The line of digits under a Code 128 symbol is font A magnified by the
// ^BY module width: 9 dots of cell a module, a little gap under the bars,
// 6 dots a character a module; a font named in the field replaces it.
TEST(EtiketOnizleme, Kod128OkunanSatiri) {
    for (const int m : {2, 3}) {
        SCOPED_TRACE(m);
        const EtiketOnizlemesi on =
            Ciz(EtiketDili::ZPL, "^XA^PW800^LL400^FO40,40^BY" + QByteArray::number(m) +
                                     "^BCN,100,Y,N,N^FD12345678^FS^XZ");
        const QRect yazi = Murekkep(on.resim.copy(0, 140, 800, 260)).translated(0, 140);
        // Round figures overshoot the capital line by a dot.
        EXPECT_NEAR(yazi.top(), 140 + (5 * m + 1) / 2, 1);
        EXPECT_NEAR(yazi.height(), 9 * m * 3 / 4.0, 2.5);
        EXPECT_NEAR(yazi.width(), 7 * 6 * m + 5 * m, 3 * m);
        EXPECT_EQ(BarkodlariOku(on.resim), QStringList{QStringLiteral("12345678")});
    }
    const EtiketOnizlemesi a0 =
        Ciz(EtiketDili::ZPL, "^XA^PW800^LL400^FO40,40^BY2^A0N,40,40^BCN,100,Y,N,N^FD1234^FS^XZ");
    EXPECT_NEAR(Murekkep(a0.resim.copy(0, 140, 800, 260)).height(), 30, 2.5);
}

// A filled label that would come out spoiled names the field, once drawn.
TEST(EtiketOnizleme, TasanAlanlarAdlanir) {
    const struct {
        const char* ad;
        EtiketDili dil;
        QByteArray veri;
        QStringList tasmalar;
    } durumlar[] = {
        {"fits",
         EtiketDili::ZPL,
         Zpl("^FO20,20^A0N,30,30^FDKUMAS^FS^FO20,60^GB360,2,2^FS^FO20,80^BY2^BCN,60,Y^FD1234^FS"),
         {}},
        {"past the right edge",
         EtiketDili::ZPL,
         Zpl("^FO300,20^A0N,40,40^FDKUMAS TEKSTIL^FS"),
         {"\"KUMAS TEKSTIL\" etiketin kenarından taşıyor"}},
        {"past its ^FB box",
         EtiketDili::ZPL,
         Zpl("^FO20,20^A0N,30,30^FB200,1,0,C^FDKUMAS TEKSTIL SANAYI^FS"),
         {"\"KUMAS TEKSTIL SANAYI\" ^FB kutusuna sığmıyor"}},
        {"onto another field",
         EtiketDili::ZPL,
         Zpl("^FO20,20^A0N,30,30^FDKUMAS TEKSTIL^FS^FO150,30^A0N,30,30^FD4711^FS"),
         {"\"KUMAS TEKSTIL\" ile \"4711\" üst üste biniyor"}},
        {"onto a rule",
         EtiketDili::ZPL,
         Zpl("^FO20,20^A0N,40,40^FDKUMAS^FS^FO20,50^GB360,2,2^FS"),
         {"\"KUMAS\" bir çizginin üstüne biniyor"}},
        {"white on a black box is meant",
         EtiketDili::ZPL,
         Zpl("^FO20,20^GB360,60,60^FS^FO30,30^FR^A0N,30,30^FDKUMAS^FS"),
         {}},
        {"bars off the label",
         EtiketDili::ZPL,
         Zpl("^BY3^FO200,20^BCN,60,N^FD10328170632ABC^FS"),
         {"Barkod \"10328170632ABC\" etiketin dışına çıkıyor"}},
        {"EPL text past the edge",
         EtiketDili::EPL,
         Epl("A300,20,0,4,1,1,N,\"KUMAS TEKSTIL\""),
         {"\"KUMAS TEKSTIL\" etiketin kenarından taşıyor"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const EtiketOnizlemesi on = Ciz(d.dil, d.veri);
        EXPECT_EQ(on.tasmalar, d.tasmalar) << on.tasmalar.join(QLatin1Char('\n')).toStdString();
        for (const QString& t : d.tasmalar)
            EXPECT_TRUE(on.uyarilar.contains(t));
    }

    // The sample label with a customer name of 60 letters: its heading no
    // longer fits the heading's box.
    const EtiketSablonu sablon = EtiketSablonu::metinDosyasiYukle(
        QStringLiteral(KT_KAYNAK_KLASORU "/resources/labels/test.zvos"));
    ASSERT_TRUE(sablon.tamam());
    EtiketGirdisi g = OrnekGirdi();
    g.dil = EtiketDili::ZPL;
    g.musteri = QStringLiteral("Şule Tekstil Boya Apre ve Terbiye Sanayi Ticaret Anonim Şti.");
    ASSERT_EQ(g.musteri.size(), 60);
    const EtiketOnizlemesi on =
        Ciz(EtiketDili::ZPL,
            EtiketCiktisi::EtiketVerisi(EtiketDeiskenMi(sablon.satirlar(), g).satirlar));
    // Centred, it runs past both edges as well.
    EXPECT_EQ(on.tasmalar,
              QStringList({QStringLiteral("\"ŞULE TEKSTİL BOYA APRE VE TER…\" etiketin "
                                          "kenarından taşıyor"),
                           QStringLiteral("\"ŞULE TEKSTİL BOYA APRE VE TER…\" ^FB kutusuna "
                                          "sığmıyor")}));
}

int BeyazSayisi(const QImage& r, const QRect& alan) {
    int n = 0;
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            n += Beyaz(r.pixel(x, y));
    return n;
}

// What used to go wrong without a word: each is now drawn as the printer
// prints it, or warned.
TEST(EtiketOnizleme, SessizYanlislar) {
    QStringEncoder cp1254("windows-1254");
    const QByteArray eplTurkce = "N\r\nq400\r\nQ300,24\r\nB40,40,0,1,2,6,80,N,\"" +
                                 QByteArray(cp1254.encode(QStringLiteral("ŞULE"))) + "\"\r\nP1\r\n";
    const QImage kumas = Ciz(EtiketDili::ZPL, Zpl("^FO20,20^A0N,40,40^FDKUMAS^FS")).resim;
    const QImage hhhh = Ciz(EtiketDili::ZPL, Zpl("^FO100,50^A0N,40,40^FDHHHHHH^FS")).resim;
    const QRect duz = Murekkep(hhhh);
    const auto dikey = [&](const EtiketOnizlemesi& on) {
        const QRect m = Murekkep(on.resim);
        EXPECT_NEAR(m.width(), duz.height(), 1);
        EXPECT_NEAR(m.height(), duz.width(), 1);
        EXPECT_TRUE(QRect(100, 50, 40, 300).contains(m)) << Yaz(m);
    };
    const struct {
        const char* ad;
        EtiketDili dil;
        QByteArray veri;
        int uyari;
        std::function<void(const EtiketOnizlemesi&)> denetle;
    } durumlar[] = {
        {"^FH hex escapes", EtiketDili::ZPL, Zpl("^FO20,20^A0N,40,40^FH^FD_4B_55_4d_41_53^FS"), 0,
         [&](const EtiketOnizlemesi& on) { EXPECT_EQ(on.resim, kumas); }},
        {"^FH with its own indicator", EtiketDili::ZPL,
         Zpl("^FO20,20^A0N,40,40^FH\\^FD\\4BUM\\41S^FS"), 0,
         [&](const EtiketOnizlemesi& on) { EXPECT_EQ(on.resim, kumas); }},
        {"^LR reverses every field: white text on a black box", EtiketDili::ZPL,
         Zpl("^LRY^FO20,20^GB240,80,80^FS^FO40,40^A0N,40,40^FDKUMAS^FS"), 0,
         [](const EtiketOnizlemesi& on) {
             EXPECT_GT(BeyazSayisi(on.resim, QRect(40, 40, 100, 30)), 100);
             EXPECT_EQ(BeyazSayisi(on.resim, QRect(20, 20, 240, 15)), 0);
         }},
        {"^LRN ends it", EtiketDili::ZPL,
         Zpl("^LRY^LRN^FO20,20^GB240,80,80^FS^FO40,40^A0N,40,40^FDKUMAS^FS"), 1,
         [](const EtiketOnizlemesi& on) {
             EXPECT_EQ(BeyazSayisi(on.resim, QRect(20, 20, 240, 80)), 0);
         }},
        {"two formats: the first is the picture", EtiketDili::ZPL,
         "^XA^PW400^LL300^FO20,20^GB50,50,50^FS^XZ\r\n^XA^FO200,200^GB50,50,50^FS^XZ", 1,
         [](const EtiketOnizlemesi& on) { EXPECT_EQ(Murekkep(on.resim), QRect(20, 20, 50, 50)); }},
        {"a settings format before the label is no second picture", EtiketDili::ZPL,
         "^XA^MMT^PW400^LL300^XZ^XA^FO200,200^GB50,50,50^FS^XZ", 0,
         [](const EtiketOnizlemesi& on) {
             EXPECT_EQ(Murekkep(on.resim), QRect(200, 200, 50, 50));
         }},
        {"negative ^FO", EtiketDili::ZPL, Zpl("^FO-20,10^GB50,50,50^FS"), 1, nullptr},
        {"negative ^LH: also cut at the edge", EtiketDili::ZPL,
         Zpl("^LH0,-30^FO20,10^A0N,30,30^FDX^FS"), 2, nullptr},
        {"EPL negative position: also cut at the edge", EtiketDili::EPL,
         Epl("A-5,10,0,3,1,1,N,\"X\""), 2, nullptr},
        {"EPL Code 128 with a letter the symbol cannot hold", EtiketDili::EPL, eplTurkce, 1,
         [](const EtiketOnizlemesi& on) { EXPECT_TRUE(BarkodlariOku(on.resim).isEmpty()); }},
        {"EPL marks of unknown commands one under the other", EtiketDili::EPL,
         Epl("ZZ1\r\nZY2\r\nZX3"), 3,
         [](const EtiketOnizlemesi& on) {
             QRect kirmizi;
             for (int y = 0; y < on.resim.height(); ++y)
                 for (int x = 0; x < on.resim.width(); ++x)
                     if (qRed(on.resim.pixel(x, y)) > 200 && qGreen(on.resim.pixel(x, y)) < 80)
                         kirmizi |= QRect(x, y, 1, 1);
             EXPECT_GT(kirmizi.height(), 70) << Yaz(kirmizi);
         }},
        {"^A0R turned a quarter clockwise", EtiketDili::ZPL, Zpl("^FO100,50^A0R,40,40^FDHHHHHH^FS"),
         0, dikey},
        {"^A0B turned three quarters", EtiketDili::ZPL, Zpl("^FO100,50^A0B,40,40^FDHHHHHH^FS"), 0,
         dikey},
        {"^FW sets the orientation of the fields", EtiketDili::ZPL,
         Zpl("^FWR^FO100,50^A0,40,40^FDHHHHHH^FS"), 0, dikey},
        {"^A0I upside down in the same box", EtiketDili::ZPL,
         Zpl("^FO100,50^A0I,40,40^FDHHHHHH^FS"), 0,
         [&](const EtiketOnizlemesi& on) {
             EXPECT_EQ(on.resim.mirrored(true, true).copy(0, 0, 400, 300).size(), hhhh.size());
             const QRect m = Murekkep(on.resim);
             EXPECT_EQ(m.size(), duz.size());
             EXPECT_TRUE(QRect(100, 50, 300, 40).contains(m)) << Yaz(m);
         }},
        {"^BCR turned, still read", EtiketDili::ZPL, Zpl("^BY2^FO50,20^BCR,80,Y,N,N^FD12345678^FS"),
         0,
         [](const EtiketOnizlemesi& on) {
             const QRect m = Murekkep(on.resim);
             EXPECT_GT(m.height(), m.width());
             // Bars on the right, the digit line (5 dots off, 18 high) on the left.
             EXPECT_EQ(m.right(), 50 + 80 + 5 + 18 - 1);
             EXPECT_NEAR(m.left(), 50, 5);
             EXPECT_EQ(m.top(), 20);
             EXPECT_EQ(BarkodlariOku(on.resim), QStringList{QStringLiteral("12345678")});
         }},
        {"EPL rotated text", EtiketDili::EPL, Epl("A100,50,1,3,1,1,N,\"KUMAS\""), 0,
         [](const EtiketOnizlemesi& on) {
             const QRect m = Murekkep(on.resim);
             EXPECT_GT(m.height(), 2 * m.width()) << Yaz(m);
             EXPECT_LE(m.right(), 100);
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const EtiketOnizlemesi on = Ciz(d.dil, d.veri);
        EXPECT_EQ(on.uyarilar.size(), d.uyari) << on.uyarilar.join(QLatin1Char('\n')).toStdString();
        if (d.denetle)
            d.denetle(on);
    }
}

// Random ZPL commands, known and unknown, with random parameters.
QByteArray RastgeleKomutlar(qsizetype boyut, std::uint32_t tohum) {
    static const char* const adlar[] = {"FO", "FT", "A0", "FD", "FS",  "FB",  "GB", "BC", "BY",
                                        "BQ", "B3", "BE", "LH", "CF",  "FR",  "FH", "LR", "XA",
                                        "XZ", "CI", "PW", "LL", "ADR", "A0B", "BCI"};
    static const char parca[] = "0123456789,,,,NRIBYAZ_ -\\&^~\r\n\x01\x1b\xff";
    std::mt19937 r(tohum);
    QByteArray s;
    s.reserve(boyut + 64);
    while (s.size() < boyut) {
        s += r() % 4 ? '^' : '~';
        if (r() % 8)
            s += adlar[r() % std::size(adlar)];
        const int n = int(r() % 24);
        for (int i = 0; i < n; ++i)
            s += parca[r() % (sizeof(parca) - 1)];
    }
    return s;
}

// A template of any size is drawn with work in proportion to its size: no
// command reads the rest of the file again, no wrap measures a line again.
TEST(EtiketOnizleme, DusmancaGirdiDogrusalIsle) {
    const QByteArray uzunBlok = "^XA^PW800^LL400^FO10,10^A0N,30,30^FB700,3,0,L^FD" +
                                QByteArray("KUMAS ").repeated(850) + "^FS^XZ";
    const struct {
        const char* ad;
        QByteArray veri;
    } durumlar[] = {
        {"1 MB of random commands", RastgeleKomutlar(1 << 20, 42)},
        {"a 5,000-character ^FB", uzunBlok},
        {"40 KB of bare carets", QByteArray(40 << 10, '^')},
        {"carets with one letter between", QByteArray("^A").repeated(20 << 10)},
        {"EPL of random lines", "N\r\n" + RastgeleKomutlar(256 << 10, 7).replace('^', '\n')},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const EtiketDili dil = d.veri.startsWith("N\r\n") ? EtiketDili::EPL : EtiketDili::ZPL;
        const EtiketOnizlemesi on = Ciz(dil, d.veri);
        EXPECT_LE(on.adim, 4 * d.veri.size() + 1000);
        EXPECT_LE(on.uyarilar.size(), EtiketTuvali::kEnCokUyari + 1);
    }
}

// Positions at the limit of int neither wrap to the top-left corner nor overflow.
TEST(EtiketOnizleme, UcDegerliKonumlar) {
    for (const QByteArray& veri :
         {QByteArray("^XA^PW400^LL300^LH2147483647,2147483647^FO2147483647,2147483647"
                     "^GB50,50,50^FS^XZ"),
          QByteArray("^XA^PW400^LL300^LH99999999999,0^FO99999999999,10^A0N,30,30^FDX^FS^XZ"),
          QByteArray("^XA^PW400^LL300^FO10,10^GB2147483647,2147483647,2147483647^FS^XZ")}) {
        SCOPED_TRACE(veri.constData());
        const EtiketOnizlemesi on = Ciz(EtiketDili::ZPL, veri);
        EXPECT_TRUE(Beyaz(on.resim.pixel(0, 0)));
        EXPECT_TRUE(Beyaz(on.resim.pixel(5, 5)));
    }
    const EtiketOnizlemesi epl =
        Ciz(EtiketDili::EPL, Epl("X2147483647,2147483647,3,2147483647,2147483647"));
    EXPECT_TRUE(Beyaz(epl.resim.pixel(0, 0)));
}

// Subsets as a printer picks them: C for runs of digits, B for text.
TEST(Kod128, AltKumeSecimi) {
    const struct {
        QByteArray veri;
        std::vector<int> semboller; // without the check symbol
    } durumlar[] = {
        {"123456", {105, 12, 34, 56}},
        {"12", {105, 12}},
        {"1", {104, 17}},
        {"AB", {104, 33, 34}},
        {"A12345678", {104, 33, 99, 12, 34, 56, 78}},
        {"1234A", {105, 12, 34, 100, 33}},
        {"ab\t", {104, 65, 66, 101, 73}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.veri.constData());
        auto s = Kod128::semboller(d.veri);
        ASSERT_TRUE(s);
        s->pop_back();
        EXPECT_EQ(*s, d.semboller);
    }
    EXPECT_FALSE(Kod128::semboller(QStringLiteral("ş").toUtf8()));
    EXPECT_EQ(Ean13::rakamlar("400638133393"), QByteArray("4006381333931"));
    EXPECT_FALSE(Ean13::rakamlar("12A"));
}

} // namespace
