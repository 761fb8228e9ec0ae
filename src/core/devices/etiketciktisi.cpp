#include "etiketciktisi.h"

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

// The job the printer path sends for a label: one more line holding CR LF,
// so that the job ends with three CR LF pairs.
QString YaziciYoluMetni(const QStringList& satirlar) {
    QStringList toplanan = satirlar;
    toplanan.append(CrLf);
    return toplanan.join(CrLf) + CrLf;
}

} // namespace

EtiketCiktisi::EtiketCiktisi(QObject* parent) : QObject(parent) {}

bool EtiketCiktisi::Utf8Mi(const QStringList& satirlar) {
    // ^CI28 switches a ZPL printer to UTF-8 (^CI280 and up are other tables).
    static const QRegularExpression ci28(QStringLiteral(R"(\^CI28(?!\d))"),
                                         QRegularExpression::CaseInsensitiveOption);
    return std::any_of(satirlar.begin(), satirlar.end(),
                       [](const QString& satir) { return ci28.match(satir).hasMatch(); });
}

QByteArray EtiketCiktisi::EtiketVerisi(const QStringList& satirlar) {
    return Kodla(satirlar.join(CrLf) + CrLf, Utf8Mi(satirlar));
}

bool EtiketCiktisi::AnaDosyaYaz(const QStringList& satirlar) {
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

bool EtiketCiktisi::EtiketSigarMi(const QStringList& satirlar) const {
    if (BaglantiYeri != btUSB)
        return true;
    return Kodla(YaziciYoluMetni(satirlar), Utf8Mi(satirlar)).size() <= HamSinir;
}

bool EtiketCiktisi::SeriGonder(const QStringList& satirlar) {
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

bool EtiketCiktisi::SeriSatir(const QByteArray& veri) {
    if (ZplComPort->yazVeBekle(veri, ZplComPort->yazmaSuresiMs(veri.size())))
        return true;
    Basarisiz(
        CihazHatasi,
        QStringLiteral("yazıcı portu %1: %2").arg(ZplComPort->cihaz(), ZplComPort->sonHata()));
    return false;
}

bool EtiketCiktisi::LptGonder(const QStringList& satirlar) {
    LptCihazi cihaz(LptYolu);
    if (!cihaz.yaz(EtiketVerisi(satirlar), LptZamanAsimiMs)) {
        Basarisiz(CihazHatasi, QStringLiteral("LPT %1: %2").arg(LptYolu, cihaz.sonHata()));
        return false;
    }
    return true;
}

bool EtiketCiktisi::YaziciYoluGonder(const QStringList& satirlar) {
    if (EtiketMemo)
        EtiketMemo->append(satirlar + QStringList{CrLf});
    return HamGonder(YaziciYoluMetni(satirlar), Utf8Mi(satirlar));
}

bool EtiketCiktisi::HamGonder(const QString& metin, bool utf8) {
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

bool EtiketCiktisi::SeriPortHazir(int yokKodu) {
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

void EtiketCiktisi::Basarisiz(int kod, const QString& neden) {
    ErKod = kod;
    SonHata = neden;
    // A lost label must leave a trace; a log that cannot be written must not
    // turn a failed print into a crash.
    kt::HataLogla(neden);
}

QString EtiketCiktisi::VarsayilanYazici(bool renkBilgisi) {
    GecerliYazici = CupsYazici::varsayilanAd();
    if (!renkBilgisi || GecerliYazici.isEmpty())
        return GecerliYazici;
    return GecerliYazici + (CupsYazici::renkliMi(GecerliYazici)
                                ? QStringLiteral("  ==> Renklı")
                                : QStringLiteral("  ==> Siyah Bayaz"));
}
