#include "xlsyazici.h"

#include "biffyazici.h"
#include "bilesikdosyayazici.h"
#include "paylasilanmetinler.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

namespace kt {

namespace {

enum Kayit : quint16 {
    Bof = 0x0809,
    Eof = 0x000A,
    Codepage = 0x0042,
    WindowProtect = 0x0019,
    Protect = 0x0012,
    Password = 0x0013,
    Backup = 0x0040,
    HideObj = 0x008D,
    Window1 = 0x003D,
    DateMode = 0x0022,
    Precision = 0x000E,
    BookBool = 0x00DA,
    Font = 0x0031,
    Xf = 0x00E0,
    Style = 0x0293,
    Format = 0x041E,
    BoundSheet = 0x0085,
    ColInfo = 0x007D,
    Dimensions = 0x0200,
    LabelSst = 0x00FD,
    Number = 0x0203,
    Window2 = 0x023E,
};

constexpr quint16 CalismaKitabiBolumu = 0x0005;
constexpr quint16 CalismaSayfasiBolumu = 0x0010;
constexpr quint16 Utf16KodSayfasi = 1200;

// Fonts 0-3 are the defaults Excel expects; font number 4 does not exist in
// BIFF, so the fifth FONT record, the bold one, is font 5.
constexpr quint16 KalinYaziTipi = 5;
// XF 0-14 are style XFs, XF 15 the default cell format, XF 16 ours for bold
// cells; then one XF per look a grid gives its numbers: whole numbers
// (built-in format 1, "0"), two decimals (built-in 2, "0.00"), three decimals
// and dates (formats of our own, numbered from 164 as BIFF8 wants).
constexpr quint16 StilXfSayisi = 15;
constexpr quint16 OlaganHucreXf = 15;
constexpr quint16 KalinHucreXf = 16;
constexpr quint16 TamsayiXf = 17;
constexpr quint16 IkiOndalikXf = 18;
constexpr quint16 UcOndalikXf = 19;
constexpr quint16 TarihXf = 20;
constexpr quint16 TamsayiBicimi = 1;
constexpr quint16 IkiOndalikBicimi = 2;
constexpr quint16 UcOndalikBicimi = 164;
constexpr quint16 TarihBicimi = 165;

constexpr qsizetype GenislikOrnegi = 200; // rows looked at to size the columns
constexpr int EnDarSutun = 8;
constexpr int EnGenisSutun = 60;

void tekDegerliKayit(BiffYazici& biff, quint16 tur, quint16 deger) {
    biff.kayitBaslat(tur);
    biff.u16(deger);
    biff.kayitBitir();
}

void bofYaz(BiffYazici& biff, quint16 bolum) {
    biff.kayitBaslat(Bof);
    biff.u16(0x0600); // BIFF8
    biff.u16(bolum);
    biff.u16(0x0DBB); // build and year of the Excel 97 writer
    biff.u16(0x07CC);
    biff.u32(0);
    biff.u32(0x06); // lowest BIFF version that may read it
    biff.kayitBitir();
}

void eofYaz(BiffYazici& biff) {
    biff.kayitBaslat(Eof);
    biff.kayitBitir();
}

void pencereYaz(BiffYazici& biff) {
    biff.kayitBaslat(Window1);
    biff.u16(0x01E0);
    biff.u16(0x005A);
    biff.u16(0x3FCF);
    biff.u16(0x2A4E);
    biff.u16(0x0038); // horizontal and vertical scroll bars, sheet tabs
    biff.u16(0);      // active sheet
    biff.u16(0);      // first visible tab
    biff.u16(1);      // selected tabs
    biff.u16(0x0258); // tab bar width ratio
    biff.kayitBitir();
}

void yaziTipiYaz(BiffYazici& biff, bool kalin) {
    biff.kayitBaslat(Font);
    biff.u16(200);                // 10 pt in twips
    biff.u16(kalin ? 0x0001 : 0); // bold also here, older readers look only at this bit
    biff.u16(0x7FFF);             // automatic colour
    biff.u16(kalin ? 700 : 400);
    biff.u16(0); // no super- or subscript
    biff.u8(0);  // no underline
    biff.u8(0);  // family
    biff.u8(0);  // character set
    biff.u8(0);
    const QString ad = QStringLiteral("Arial");
    biff.u8(quint8(ad.size()));
    biff.u8(0);
    biff.metin8(ad, 0, ad.size());
    biff.kayitBitir();
}

// Bottom aligned, default borders and pattern colours.
void xfYaz(BiffYazici& biff, quint16 yaziTipi, quint16 tur, quint8 kullanilanlar,
           quint16 sayiBicimi = 0) {
    biff.kayitBaslat(Xf);
    biff.u16(yaziTipi);
    biff.u16(sayiBicimi); // 0: General
    biff.u16(tur);        // locked; style XF with no parent, or cell XF under style 0
    biff.u8(0x20);        // bottom aligned
    biff.u8(0);           // no rotation
    biff.u8(0);           // no indent
    biff.u8(kullanilanlar);
    biff.u32(0); // no borders
    biff.u32(0);
    biff.u16(0x20C0); // pattern colours: system foreground and background
    biff.kayitBitir();
}

void sayiBicimiYaz(BiffYazici& biff, quint16 no, const QString& kod) {
    biff.kayitBaslat(Format);
    biff.u16(no);
    biff.u16(quint16(kod.size()));
    biff.u8(0); // 8-bit characters
    biff.metin8(kod, 0, kod.size());
    biff.kayitBitir();
}

void bicimleriYaz(BiffYazici& biff) {
    constexpr quint16 StilXf = 0xFFF5;
    constexpr quint16 HucreXf = 0x0001;
    constexpr quint8 YalnizYaziTipi = 0xF4; // in a style XF: the other groups are not set
    constexpr quint8 YaziTipiFarkli = 0x08; // in a cell XF: the font differs from the style
    for (int i = 0; i < 4; ++i)
        yaziTipiYaz(biff, false);
    yaziTipiYaz(biff, true);
    sayiBicimiYaz(biff, UcOndalikBicimi, QStringLiteral("0.000"));
    sayiBicimiYaz(biff, TarihBicimi, QStringLiteral("dd.mm.yyyy"));
    xfYaz(biff, 0, StilXf, 0);
    for (quint16 i = 1; i < StilXfSayisi; ++i)
        xfYaz(biff, i <= 2 ? 1 : i <= 4 ? 2 : 0, StilXf, YalnizYaziTipi);
    xfYaz(biff, 0, HucreXf, 0);
    xfYaz(biff, KalinYaziTipi, HucreXf, YaziTipiFarkli);
    constexpr quint8 BicimFarkli = 0x04; // in a cell XF: the number format differs
    for (quint16 bicim : {TamsayiBicimi, IkiOndalikBicimi, UcOndalikBicimi, TarihBicimi})
        xfYaz(biff, 0, HucreXf, BicimFarkli, bicim);
    biff.kayitBaslat(Style);
    biff.u16(0x8000); // built-in style on XF 0
    biff.u8(0);       // "Normal"
    biff.u8(0xFF);
    biff.kayitBitir();
}

void sutunGenisligiYaz(BiffYazici& biff, quint16 sutun, quint16 genislik) {
    biff.kayitBaslat(ColInfo);
    biff.u16(sutun);
    biff.u16(sutun);
    biff.u16(genislik);
    biff.u16(OlaganHucreXf);
    biff.u16(0);
    biff.u16(0);
    biff.kayitBitir();
}

void boyutlarYaz(BiffYazici& biff, qsizetype satirlar, qsizetype sutunlar) {
    biff.kayitBaslat(Dimensions);
    biff.u32(0);
    biff.u32(quint32(satirlar));
    biff.u16(0);
    biff.u16(quint16(sutunlar));
    biff.u16(0);
    biff.kayitBitir();
}

void sayfaPenceresiYaz(BiffYazici& biff, bool etkin) {
    constexpr quint16 Gorunum = 0x00B6; // grid, headings, zeros, outline symbols
    constexpr quint16 Secili = 0x0600;  // selected and shown
    biff.kayitBaslat(Window2);
    biff.u16(etkin ? Gorunum | Secili : Gorunum);
    biff.u16(0);
    biff.u16(0);
    biff.u32(0x40); // grid line colour: default
    biff.u16(0);
    biff.u16(0);
    biff.u32(0);
    biff.kayitBitir();
}

QString hucreMetni(const QVariant& hucre) {
    QString metin = hucre.toString();
    if (metin.size() > XlsYazici::HucreMetniSiniri) {
        qsizetype boy = XlsYazici::HucreMetniSiniri;
        if (metin.at(boy - 1).isHighSurrogate())
            --boy;
        metin.truncate(boy);
    }
    return metin;
}

QString kisaAd(const QString& ad, qsizetype enFazla) {
    return ad.left(enFazla).trimmed();
}

} // namespace

XlsYazici::XlsYazici(QString ilkSayfaAdi) {
    // Excel refuses these characters in a sheet name, and a leading or trailing apostrophe.
    static const QRegularExpression yasak(QStringLiteral("[\\[\\]:*?/\\\\]"));
    QString ad = kisaAd(ilkSayfaAdi.replace(yasak, QStringLiteral("_")), 31);
    while (ad.startsWith(u'\''))
        ad.remove(0, 1);
    while (ad.endsWith(u'\''))
        ad.chop(1);
    ilkSayfaAdi_ = ad.trimmed();
}

bool XlsYazici::yaz(const DisaAktarimTablosu& tablo, const QString& dosyaAdi) {
    if (tablo.sutunSayisi() > SutunSiniri)
        return basarisiz(QStringLiteral("Excel dosyası en çok %1 sütun alır; tabloda %2 var.")
                             .arg(SutunSiniri)
                             .arg(tablo.sutunSayisi()));
    const QByteArray akis = calismaKitabi(tablo);
    if (akis.size() > BilesikDosyaYazici::EnBuyukAkis)
        return basarisiz(QStringLiteral("Tablo bir Excel dosyası için çok büyük."));
    return kaydet(dosyaAdi, [&akis](QIODevice& dosya) {
        BilesikDosyaYazici::yaz(dosya, QStringLiteral("Workbook"), akis);
    });
}

// Sheets come first so that the shared strings are known when the global part
// is written; their offsets are filled into BOUNDSHEET afterwards.
QByteArray XlsYazici::calismaKitabi(const DisaAktarimTablosu& tablo) const {
    const qsizetype sutunlar = std::min(tablo.sutunSayisi(), SutunSiniri);
    const QList<quint16> genislikler = sutunGenislikleri(tablo, sutunlar);
    const QList<SayfaAraligi> araliklar = sayfalaraBol(tablo);
    PaylasilanMetinler metinler;
    BiffYazici sayfalar(tablo.satirlar.size() * sutunlar * 16 + 1024);
    QList<qsizetype> sayfaBaslari;
    for (qsizetype i = 0; i < araliklar.size(); ++i) {
        sayfaBaslari.append(sayfalar.konum());
        sayfaYaz(sayfalar, metinler, tablo, araliklar[i], genislikler, i == 0);
    }
    BiffYazici genel(4096 + metinler.farkliSayisi() * 24);
    const QList<qsizetype> konumAlanlari = genelKayitlariYaz(genel, metinler, araliklar.size());
    for (qsizetype i = 0; i < konumAlanlari.size(); ++i)
        genel.u32Yerlestir(konumAlanlari[i], quint32(genel.konum() + sayfaBaslari[i]));
    return genel.veri() + sayfalar.veri();
}

QString XlsYazici::sayfaAdi(qsizetype sira) const {
    const QString numara = QString::number(sira + 1);
    if (ilkSayfaAdi_.isEmpty())
        return QStringLiteral("Sayfa") + numara;
    if (sira == 0)
        return ilkSayfaAdi_;
    const QString ek = QStringLiteral(" (%1)").arg(numara);
    return kisaAd(ilkSayfaAdi_, 31 - ek.size()) + ek;
}

// The footer counts as the last body row, so it moves to a new sheet when the data fills one.
QList<XlsYazici::SayfaAraligi> XlsYazici::sayfalaraBol(const DisaAktarimTablosu& tablo) {
    const qsizetype govde = tablo.satirlar.size() + (tablo.altBilgi.isEmpty() ? 0 : 1);
    const qsizetype sayfaBasina = SayfaSatirSiniri - 1;
    QList<SayfaAraligi> araliklar;
    for (qsizetype ilk = 0; ilk < govde || araliklar.isEmpty(); ilk += sayfaBasina)
        araliklar.append({ilk, std::min(govde, ilk + sayfaBasina)});
    return araliklar;
}

QList<quint16> XlsYazici::sutunGenislikleri(const DisaAktarimTablosu& tablo, qsizetype sutunlar) {
    QList<qsizetype> karakter(sutunlar, EnDarSutun);
    auto olc = [&](const QVariantList& hucreler) {
        for (qsizetype s = 0; s < std::min(sutunlar, hucreler.size()); ++s)
            karakter[s] = std::max(karakter[s], hucreler[s].toString().size() + 2);
    };
    olc(QVariantList(tablo.basliklar.cbegin(), tablo.basliklar.cend()));
    for (qsizetype i = 0; i < std::min(GenislikOrnegi, tablo.satirlar.size()); ++i)
        olc(tablo.satirlar[i]);
    olc(tablo.altBilgi);
    QList<quint16> genislikler;
    for (qsizetype k : karakter)
        genislikler.append(quint16(std::min<qsizetype>(k, EnGenisSutun) * 256));
    return genislikler;
}

void XlsYazici::sayfaYaz(BiffYazici& biff, PaylasilanMetinler& metinler,
                         const DisaAktarimTablosu& tablo, SayfaAraligi aralik,
                         const QList<quint16>& genislikler, bool etkin) {
    bofYaz(biff, CalismaSayfasiBolumu);
    for (qsizetype s = 0; s < genislikler.size(); ++s)
        sutunGenisligiYaz(biff, quint16(s), genislikler[s]);
    boyutlarYaz(biff, 1 + aralik.son - aralik.ilk, genislikler.size());
    satirYaz(biff, metinler, 0, QVariantList(tablo.basliklar.cbegin(), tablo.basliklar.cend()),
             KalinHucreXf);
    quint16 satir = 1;
    for (qsizetype i = aralik.ilk; i < aralik.son; ++i, ++satir) {
        if (i < tablo.satirlar.size())
            satirYaz(biff, metinler, satir, tablo.satirlar[i], OlaganHucreXf,
                     tablo.gorunenSayilar.value(i));
        else
            satirYaz(biff, metinler, satir, tablo.altBilgi, KalinHucreXf);
    }
    sayfaPenceresiYaz(biff, etkin);
    eofYaz(biff);
}

// A number keeps the look the grid gives it: a whole number ("12"), two
// decimals ("40.00", "12,50") or three ("1.250"); other texts stay General.
quint16 XlsYazici::sayiBicimi(const QString& gorunen, quint16 bicim) {
    static const QRegularExpression sekil(QStringLiteral(R"(^-?\d+(?:[.,](\d{2,3}))?$)"));
    const QRegularExpressionMatch m = sekil.match(gorunen);
    if (!m.hasMatch())
        return bicim;
    switch (m.capturedLength(1)) {
    case 0:
        return TamsayiXf;
    case 2:
        return IkiOndalikXf;
    default:
        return UcOndalikXf;
    }
}

// A text the grid shows as a date ("05.03.2024") goes in as a date, so that
// the sheet sorts and counts with it.
std::optional<double> XlsYazici::tarihSeriNo(const QString& metin) {
    if (metin.size() != 10)
        return std::nullopt;
    const QDate gun = QDate::fromString(metin, QStringLiteral("dd.MM.yyyy"));
    if (!gun.isValid() || gun < QDate(1900, 3, 1))
        return std::nullopt;
    // Day 0 of the 1900 date system as Excel counts it (its 29.02.1900 included).
    static const QDate sifir(1899, 12, 30);
    return double(sifir.daysTo(gun));
}

void XlsYazici::satirYaz(BiffYazici& biff, PaylasilanMetinler& metinler, quint16 satir,
                         const QVariantList& hucreler, quint16 bicim, const QStringList& gorunen) {
    const qsizetype sutunlar = std::min(hucreler.size(), SutunSiniri);
    for (qsizetype s = 0; s < sutunlar; ++s) {
        const QVariant& hucre = hucreler[s];
        switch (DisaAktarimTablosu::turu(hucre)) {
        case DisaAktarimTablosu::HucreTuru::Bos:
            break;
        case DisaAktarimTablosu::HucreTuru::Metin:
            if (const std::optional<double> gun = tarihSeriNo(hucre.toString());
                gun && bicim == OlaganHucreXf) {
                biff.kayitBaslat(Number);
                biff.u16(satir);
                biff.u16(quint16(s));
                biff.u16(TarihXf);
                biff.f64(*gun);
                biff.kayitBitir();
                break;
            }
            biff.kayitBaslat(LabelSst);
            biff.u16(satir);
            biff.u16(quint16(s));
            biff.u16(bicim);
            biff.u32(metinler.kullan(hucreMetni(hucre)));
            biff.kayitBitir();
            break;
        case DisaAktarimTablosu::HucreTuru::Sayi:
            biff.kayitBaslat(Number);
            biff.u16(satir);
            biff.u16(quint16(s));
            biff.u16(sayiBicimi(gorunen.value(s), bicim));
            biff.f64(hucre.toDouble());
            biff.kayitBitir();
            break;
        }
    }
}

// Returns where each BOUNDSHEET keeps its sheet's stream offset.
QList<qsizetype> XlsYazici::genelKayitlariYaz(BiffYazici& biff, const PaylasilanMetinler& metinler,
                                              qsizetype sayfaSayisi) const {
    bofYaz(biff, CalismaKitabiBolumu);
    tekDegerliKayit(biff, Codepage, Utf16KodSayfasi);
    tekDegerliKayit(biff, WindowProtect, 0);
    tekDegerliKayit(biff, Protect, 0);
    tekDegerliKayit(biff, Password, 0);
    tekDegerliKayit(biff, Backup, 0);
    tekDegerliKayit(biff, HideObj, 0);
    pencereYaz(biff);
    tekDegerliKayit(biff, DateMode, 0); // dates count from 1900
    tekDegerliKayit(biff, Precision, 1);
    tekDegerliKayit(biff, BookBool, 0);
    bicimleriYaz(biff);
    QList<qsizetype> konumAlanlari;
    for (qsizetype i = 0; i < sayfaSayisi; ++i) {
        const QString ad = sayfaAdi(i);
        biff.kayitBaslat(BoundSheet);
        konumAlanlari.append(biff.konum());
        biff.u32(0);
        biff.u8(0); // visible
        biff.u8(0); // worksheet
        biff.u8(quint8(ad.size()));
        biff.u8(1); // UTF-16
        biff.metin16(ad, 0, ad.size());
        biff.kayitBitir();
    }
    metinler.yaz(biff);
    eofYaz(biff);
    return konumAlanlari;
}

} // namespace kt
