#include "tpzpl.h"

#include "core/util/bildirim.h"
#include "core/util/hatalog.h"
#include "cupsyazici.h"
#include "lptcihazi.h"
#include "seriport.h"

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStringEncoder>
#include <QThread>
#include <algorithm>
#include <exception>

namespace {

const QString CrLf = QStringLiteral("\r\n");

QByteArray Kodla(const QString& metin, bool utf8 = false) {
    QStringEncoder kodlayici(utf8 ? "UTF-8" : "windows-1254");
    return kodlayici.encode(metin);
}

// One command: its ZPL and EPL texts (%1, %2 take the values), the text used
// on the serial port when it differs, and whether the serial port adds CR LF.
struct KomutSatiri {
    TPZpl::Komut komut;
    const char* zpl;
    const char* epl = nullptr;  // null: as ZPL
    const char* seri = nullptr; // null: as on the printer path
    bool seriCrLf = false;
    bool yalnizSeri = false;
};

using K = TPZpl::Komut;
const KomutSatiri KomutTablosu[] = {
    {K::TumFormlariSil, "^XA^IDE:*.ZPL^FS^XZ", "FK\"*\""},
    {K::FormSil, "^XA^IDE:%1.ZPL^FS^XZ", "FK\"%1\""},
    {K::TumGrafigleriSil, "^XA^IDE:*.GRF^FS^XZ", "GK\"*\""},
    {K::GrafigSil, "^XA^IDE:%1.GRF^FS^XZ", "GK\"%1\""},
    {K::KALIBRASIYON, "^XA~JC^XZ"},
    {K::TearOffPositionAyarla, "^XA~TA%1^XZ"},
    {K::DefinePassword, "^XA^KP,%1^XZ"},
    {K::ResetPassword, "^XA^JUF^XZ"},
    {K::BaslikYaz, "^XA^KN,%1,%2^XZ"},
    {K::ReprintAfterErrorGonder, "^JZ%1"},
    {K::Zpl_ReprintAfterErrorYes, "^JZY"},
    {K::Zpl_ReprintAfterErrorNo, "^JZN"},
    {K::PauseandCancelFormat, "~JP"},
    {K::BatteryStatus, "~HB"},
    {K::HeadTestFatal, "~JN"},
    {K::HeadTestNoFatal, "~JO"},
    {K::EnableCommDiagnostics, "~JD"},
    {K::DisableDiagnostics, "~JE"},
    {K::HostIdentification, "~HI"},
    {K::YaziciModelSor, "~HI"},
    {K::ConfigurationLabelReturn, "^HH"},
    {K::ConfigurationYaz, "^HH", nullptr, "^AX^HH^XZ"},
    {K::HeadDiagnostic, "~HD"},
    {K::PrintModeAyarla, "^MM%1,Y"},
    {K::PrintWidthAyarla, "^PW%1"},
    {K::PrintingMirrorAyarla, "^PM%1"},
    {K::MediaTypeAyarla, "^M%1"},
    {K::Zpl_GraphingSensorCalibration, "~JG"},
    {K::FormSor, "^XA^WDE:*.ZPL^XZ", "^XA^WDE:*.EPL^XZ"},
    {K::FontSor, "^XA^WDE:*.FNT^XZ"},
    {K::AyarSor, "^XA^WC^XZ"},
    {K::GrafigSor, "^XA^WDE:*.GRF^XZ", nullptr, nullptr, true},
    {K::Zpl_FieldParameter, "^FP%1,%2"},
    {K::RepritPrint, "~PR", nullptr, nullptr, true},
    {K::Zpl_Run, "~PS"},
    {K::PulsYap, "~PP"},
    {K::HostStatusSor, "~HS"},
    {K::CancelAll, "~JA"},
    {K::DurumSor, "~HQES", "^ee"},
    {K::Zpl_Reset, "~JR", "^@"},
    {K::Zpl_SensorSelect, "^JS%1"},
    {K::Zpl_BackFeed, "~JS%1", nullptr, nullptr, true, true},
    {K::Print_De, "%1"},
    {K::PrinterHizAyar, "%1"},
    {K::Zpl_Send_CRLF, "\r\n", nullptr, nullptr, false, true},
};

const KomutSatiri* SatirBul(TPZpl::Komut komut) {
    for (const KomutSatiri& s : KomutTablosu) {
        if (s.komut == komut)
            return &s;
    }
    return nullptr;
}

// A value given by index, or empty text when it was not given.
QString Deger(const QStringList& degerler, int i) {
    return i < degerler.size() ? degerler.at(i) : QString();
}

// Picks the letter or word for a numbered kind; empty when out of range.
QString Secim(const QStringList& secenekler, const QString& tur) {
    bool tamam = false;
    const int i = tur.toInt(&tamam);
    return tamam && i >= 0 && i < secenekler.size() ? secenekler.at(i) : QString();
}

// The job the printer path sends for a label: one more line holding CR LF,
// so that the job ends with three CR LF pairs.
QString YaziciYoluMetni(const QStringList& satirlar) {
    QStringList toplanan = satirlar;
    toplanan.append(CrLf);
    return toplanan.join(CrLf) + CrLf;
}

bool HizGecerli(int hiz) {
    return hiz >= 1 && hiz <= 13;
}

} // namespace

TPZpl::TPZpl(QObject* parent) : QObject(parent) {}

bool TPZpl::Utf8Mi(const QStringList& satirlar) {
    // ^CI28 switches a ZPL printer to UTF-8 (^CI280 and up are other tables).
    static const QRegularExpression ci28(QStringLiteral(R"(\^CI28(?!\d))"),
                                         QRegularExpression::CaseInsensitiveOption);
    return std::any_of(satirlar.begin(), satirlar.end(),
                       [](const QString& satir) { return ci28.match(satir).hasMatch(); });
}

QByteArray TPZpl::EtiketVerisi(const QStringList& satirlar) {
    return Kodla(satirlar.join(CrLf) + CrLf, Utf8Mi(satirlar));
}

bool TPZpl::AnaDosyaYaz(const QStringList& satirlar) {
    ErKod = Tamam;
    SonHata.clear();
    if (satirlar.isEmpty()) {
        SonHata = QStringLiteral("etiket boş");
        return false;
    }
    // One label at a time: the parallel port's wait for an offline printer
    // runs events, and a label started from them would land inside this one.
    if (gonderiyor_) {
        Basarisiz(Mesgul, QStringLiteral("yazıcı başka bir etiketi basıyor"));
        return false;
    }
    const QScopedValueRollback tutuldu(gonderiyor_, true);
    switch (BaglantiYeri) {
    case btLpt:
        return LptGonder(satirlar);
    case btUSB:
        return YaziciYoluGonder(satirlar);
    case btComPort:
        break;
    }
    return SeriGonder(satirlar);
}

bool TPZpl::EtiketSigarMi(const QStringList& satirlar) const {
    if (BaglantiYeri != btUSB)
        return true;
    return Kodla(YaziciYoluMetni(satirlar), Utf8Mi(satirlar)).size() <= HamSinir;
}

bool TPZpl::SeriGonder(const QStringList& satirlar) {
    if (!SeriPortHazir(GonderPortYok))
        return false;
    // Each line waits until the device took it: a pulled adapter or a dead
    // printer port fails here instead of filling a buffer. No events run
    // meanwhile, so nothing can start a second label between the lines; what
    // the counter sends waits in its port. Small printer buffers still get
    // their pause between lines.
    const bool utf8 = Utf8Mi(satirlar);
    for (const QString& satir : satirlar) {
        if (!SeriSatir(Kodla(satir + CrLf, utf8)))
            return false;
        QThread::msleep(SatirAraligiMs);
    }
    return SeriSatir(Kodla(CrLf));
}

bool TPZpl::SeriSatir(const QByteArray& veri) {
    if (ZplComPort->yazVeBekle(veri, ZplComPort->yazmaSuresiMs(veri.size())))
        return true;
    Basarisiz(
        CihazHatasi,
        QStringLiteral("yazıcı portu %1: %2").arg(ZplComPort->cihaz(), ZplComPort->sonHata()));
    return false;
}

bool TPZpl::LptGonder(const QStringList& satirlar) {
    LptCihazi cihaz(LptYolu);
    if (!cihaz.yaz(EtiketVerisi(satirlar), LptZamanAsimiMs)) {
        Basarisiz(CihazHatasi, QStringLiteral("LPT %1: %2").arg(LptYolu, cihaz.sonHata()));
        return false;
    }
    return true;
}

bool TPZpl::YaziciYoluGonder(const QStringList& satirlar) {
    if (EtiketMemo)
        EtiketMemo->append(satirlar + QStringList{CrLf});
    return HamGonder(YaziciYoluMetni(satirlar), Utf8Mi(satirlar));
}

bool TPZpl::HamGonder(const QString& metin, bool utf8) {
    const QByteArray veri = Kodla(metin, utf8);
    if (veri.size() > HamSinir) {
        ErKod = BoyutBuyuk;
        SonHata = QStringLiteral("BOYUT BUYUK. YAILAMAZ");
        kt::Bildirim::goster(QString(), QStringLiteral("BOYUT BUYUK. YAILAMAZ"), Qt::red);
        return false;
    }
    const QString yazici = GecerliYazici.isEmpty() ? CupsYazici::varsayilanAd() : GecerliYazici;
    QString hata;
    if (!CupsYazici::hamIsGonder(yazici, veri, QStringLiteral("Etiket"), hata)) {
        Basarisiz(CihazHatasi, QStringLiteral("Yazici %1: %2").arg(yazici, hata));
        return false;
    }
    return true;
}

bool TPZpl::SeriPortHazir(int yokKodu) {
    if (!ZplComPort) {
        Basarisiz(yokKodu, QStringLiteral("yazıcı portu yok"));
        return false;
    }
    if (!ZplComPort->acikMi()) {
        QString yer = ZplComPort->cihaz();
        if (!ZplComPort->sonHata().isEmpty())
            yer += QStringLiteral(": ") + ZplComPort->sonHata();
        Basarisiz(PortKapali, QStringLiteral("yazıcı portu kapalı (%1)").arg(yer));
        return false;
    }
    return true;
}

void TPZpl::Basarisiz(int kod, const QString& neden) {
    ErKod = kod;
    SonHata = neden;
    // A lost label must leave a trace; a log that cannot be written must not
    // turn a failed print into a crash.
    kt::HataLogla(neden);
}

QString TPZpl::VarsayilanYazici(bool renkBilgisi) {
    GecerliYazici = CupsYazici::varsayilanAd();
    if (!renkBilgisi || GecerliYazici.isEmpty())
        return GecerliYazici;
    return GecerliYazici + (CupsYazici::renkliMi(GecerliYazici)
                                ? QStringLiteral("  ==> Renklı")
                                : QStringLiteral("  ==> Siyah Bayaz"));
}

bool TPZpl::VarsayilanYaziciYap(const QString& ad) {
    return CupsYazici::varsayilanYap(ad);
}

QString TPZpl::KomutMetni(Komut komut, const QStringList& degerler) const {
    const KomutSatiri* satir = SatirBul(komut);
    if (!satir)
        return {};
    const bool seri = BaglantiYeri == btComPort;
    if (satir->yalnizSeri && !seri)
        return {};
    const char* kalip = satir->zpl;
    if (YazilimDili == stEPL && satir->epl)
        kalip = satir->epl;
    if (seri && satir->seri)
        kalip = satir->seri;
    QString metin = QString::fromLatin1(kalip);

    QStringList d = degerler;
    switch (komut) {
    case K::TearOffPositionAyarla:
        d = {QString::number(TearOffAdjustPosition)};
        break;
    case K::ReprintAfterErrorGonder:
        d = {ReprintAfterError ? QStringLiteral("Y") : QStringLiteral("N")};
        break;
    case K::PrintModeAyarla:
        d = {QString(QLatin1Char("TPRACD"[PrintMode]))};
        break;
    case K::PrintWidthAyarla:
        d = {QString::number(PrintWidth)};
        break;
    case K::PrintingMirrorAyarla:
        d = {Etiket_Ayari.PrintingMirror ? QStringLiteral("Y") : QStringLiteral("N")};
        break;
    case K::MediaTypeAyarla:
        d = {MediaType == ThermalTransfer ? QStringLiteral("T") : QStringLiteral("D")};
        break;
    case K::GrafigSor:
        if (seri && Deger(degerler, 0) == QLatin1String("2"))
            metin = QStringLiteral("UG");
        break;
    case K::Zpl_FieldParameter:
        d = {Secim({"H", "R", "V"}, Deger(degerler, 0)), Deger(degerler, 1)};
        if (d.at(0).isEmpty())
            return {};
        break;
    case K::Zpl_SensorSelect:
        d = {Secim({"A", "R", "T"}, Deger(degerler, 0))};
        if (d.at(0).isEmpty())
            return {};
        break;
    case K::Zpl_BackFeed:
        d = {Secim({"N", "O", "A", "B", "10", "20", "30", "40", "50", "60", "70", "80", "90"},
                   Deger(degerler, 0))};
        if (d.at(0).isEmpty())
            return {};
        break;
    case K::Print_De: {
        const TPrint_Zpl& p = PrinterZpl;
        if (p.PrintNumber == 0)
            return {};
        QString pq = QStringLiteral("^PQ%1").arg(p.PrintNumber);
        if (p.PrintDetay)
            pq += QStringLiteral(",%1,%2,%3")
                      .arg(p.PauseAndCut)
                      .arg(p.ReplicatesOfEach)
                      .arg(p.OverridePause ? QLatin1Char('Y') : QLatin1Char('N'));
        d = {pq};
        break;
    }
    case K::PrinterHizAyar: {
        if (!HizGecerli(Speed.Hiz))
            return {};
        QString pr = QStringLiteral("^PR%1").arg(Speed.Hiz);
        if (Speed.DusukGonder)
            pr += QStringLiteral(",%1").arg(Speed.DusukHiz);
        // The backfeed speed is the third parameter: a slew speed must stand before it.
        if (Speed.DonusGonder) {
            if (!Speed.DusukGonder)
                pr += QStringLiteral(",4");
            if (HizGecerli(Speed.DonusHiz))
                pr += QStringLiteral(",%1").arg(Speed.DonusHiz);
        }
        d = {pr};
        break;
    }
    default:
        break;
    }
    // Both values at once, so that a value holding "%2" is not expanded again.
    if (d.size() >= 2 && metin.contains(QLatin1String("%2")))
        metin = metin.arg(d.at(0), d.at(1));
    else if (!d.isEmpty() && metin.contains(QLatin1String("%1")))
        metin = metin.arg(d.at(0));
    if (seri && satir->seriCrLf)
        metin += CrLf;
    return metin;
}

bool TPZpl::KomutGonder(Komut komut, const QStringList& degerler) {
    ErKod = Tamam;
    SonHata.clear();
    const QString metin = KomutMetni(komut, degerler);
    if (metin.isEmpty())
        return false;
    if (BaglantiYeri != btComPort)
        return HamGonder(metin + CrLf + CrLf + CrLf);
    if (!SeriPortHazir(PortYok))
        return false;
    return ZplComPort->gonder(metin);
}
