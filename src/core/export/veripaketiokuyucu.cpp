#include "veripaketiokuyucu.h"

#include "veripaketihatasi.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// Widest field a packet may declare; anything larger is not a real column.
constexpr int EnGenisAlan = 1 << 20;

QString Ad(QStringView ad) {
    return ad.toString();
}

// The encoding named by the XML declaration, or nothing when there is none.
QString BildirilenKodlama(const QByteArray& veri) {
    if (!veri.startsWith("<?xml"))
        return {};
    const qsizetype son = veri.indexOf("?>");
    if (son < 0 || son > 256)
        return {};
    static const QRegularExpression kodlama(
        QStringLiteral(R"(encoding\s*=\s*["']([A-Za-z0-9._-]+)["'])"));
    const auto eslesme = kodlama.match(QString::fromLatin1(veri.left(son)));
    return eslesme.hasMatch() ? eslesme.captured(1).toLower() : QString();
}

// Packets of older installations are written in the Turkish code page; the
// parser gets them as UTF-8 with the declaration saying so.
QByteArray Utf8eCevir(const QByteArray& veri) {
    QByteArray govde = veri;
    if (govde.startsWith("\xEF\xBB\xBF"))
        govde.remove(0, 3);
    const QString kodlama = BildirilenKodlama(govde);
    if (kodlama.isEmpty() || kodlama == u"utf-8" || kodlama == u"utf8")
        return veri;
    if (kodlama != u"windows-1254" && kodlama != u"cp1254")
        throw VeriPaketiHatasi(QStringLiteral("Desteklenmeyen karakter kodlaması: ") + kodlama);
    QStringDecoder cozucu("windows-1254");
    if (!cozucu.isValid())
        throw VeriPaketiHatasi(QStringLiteral("Desteklenmeyen karakter kodlaması: ") + kodlama);
    QString metin = cozucu.decode(govde);
    if (cozucu.hasError())
        throw VeriPaketiHatasi(QStringLiteral("Dosyada geçersiz karakter var"));
    const qsizetype son = metin.indexOf(QStringLiteral("?>"));
    metin.replace(0, son,
                  metin.left(son).replace(
                      QRegularExpression(QStringLiteral(R"(encoding\s*=\s*["'][^"']*["'])")),
                      QStringLiteral("encoding=\"UTF-8\"")));
    return metin.toUtf8();
}

} // namespace

VeriPaketiOkuyucu::VeriPaketiOkuyucu(const QByteArray& veri) : veri_(veri) {}

VeriPaketi VeriPaketiOkuyucu::oku() {
    if (veri_.trimmed().isEmpty())
        hata(QStringLiteral("dosya boş"));
    veri_ = Utf8eCevir(veri_);
    x_.addData(veri_);
    kokuOku();
    return std::move(paket_);
}

void VeriPaketiOkuyucu::hata(const QString& neden) const {
    throw VeriPaketiHatasi(
        QStringLiteral("Dosya okunamadı (satır %1): %2").arg(x_.lineNumber()).arg(neden));
}

void VeriPaketiOkuyucu::ilerle() {
    x_.readNext();
    if (x_.tokenType() == QXmlStreamReader::DTD)
        hata(QStringLiteral("belge tanımı (DOCTYPE) içeren dosya kabul edilmez"));
    if (x_.tokenType() == QXmlStreamReader::EntityReference)
        hata(QStringLiteral("varlık başvurusu kabul edilmez"));
    if (x_.hasError())
        hata(x_.errorString());
}

bool VeriPaketiOkuyucu::altEleman() {
    for (;;) {
        ilerle();
        switch (x_.tokenType()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        case QXmlStreamReader::EndDocument:
            hata(QStringLiteral("dosya eksik"));
        default:
            break;
        }
    }
}

void VeriPaketiOkuyucu::atla() {
    while (altEleman())
        atla();
}

void VeriPaketiOkuyucu::kokuOku() {
    do {
        ilerle();
        if (x_.tokenType() == QXmlStreamReader::EndDocument)
            hata(QStringLiteral("dosya boş"));
    } while (x_.tokenType() != QXmlStreamReader::StartElement);
    if (x_.name() != u"DATAPACKET")
        hata(QStringLiteral("dosya bir veri paketi değil"));
    if (x_.attributes().value(QLatin1String("Version")) != u"2.0")
        hata(QStringLiteral("veri paketi sürümü desteklenmiyor"));
    bool metaVeriVar = false;
    while (altEleman()) {
        if (x_.name() == u"METADATA" && !metaVeriVar) {
            metaVeriVar = true;
            metaVeriOku();
        } else if (x_.name() == u"ROWDATA" && !satirVerisiVar_) {
            satirVerisiVar_ = true;
            satirlariOku();
        } else {
            atla();
        }
    }
    while (x_.tokenType() != QXmlStreamReader::EndDocument)
        ilerle();
    if (paket_.alanlar.isEmpty())
        hata(QStringLiteral("alan listesi yok"));
    if (!satirVerisiVar_)
        hata(QStringLiteral("kayıt bölümü yok"));
}

void VeriPaketiOkuyucu::metaVeriOku() {
    while (altEleman()) {
        if (x_.name() == u"FIELDS") {
            alanlariOku();
            continue;
        }
        if (x_.name() == u"PARAMS") {
            for (const QXmlStreamAttribute& a : x_.attributes())
                paket_.parametreler.append({Ad(a.qualifiedName()), a.value().toString()});
        }
        atla();
    }
}

void VeriPaketiOkuyucu::alanlariOku() {
    while (altEleman()) {
        if (x_.name() == u"FIELD")
            alanOku();
        atla();
    }
}

void VeriPaketiOkuyucu::alanOku() {
    const QXmlStreamAttributes a = x_.attributes();
    PaketAlani alan;
    alan.ad = a.value(QLatin1String("attrname")).toString();
    alan.tur = a.value(QLatin1String("fieldtype")).toString();
    alan.altTur = a.value(QLatin1String("SUBTYPE")).toString();
    if (alan.ad.isEmpty() || alan.ad.size() > 128)
        hata(QStringLiteral("alan adı geçersiz"));
    for (const PaketAlani& onceki : paket_.alanlar)
        if (onceki.ad == alan.ad)
            hata(QStringLiteral("alan iki kez tanımlı: ") + alan.ad);
    if (a.hasAttribute(QLatin1String("WIDTH"))) {
        bool sayi = false;
        alan.genislik = a.value(QLatin1String("WIDTH")).toInt(&sayi);
        if (!sayi || alan.genislik <= 0 || alan.genislik > EnGenisAlan)
            hata(QStringLiteral("alan genişliği geçersiz: ") + alan.ad);
    }
    alanlar_.insert(alan.ad, int(paket_.alanlar.size()));
    paket_.alanlar.append(alan);
}

void VeriPaketiOkuyucu::satirlariOku() {
    if (paket_.alanlar.isEmpty())
        hata(QStringLiteral("kayıtlardan önce alan listesi gelmeli"));
    while (altEleman()) {
        if (x_.name() == u"ROW")
            satirOku();
        atla();
    }
}

void VeriPaketiOkuyucu::satirOku() {
    const qsizetype no = paket_.satirlar.size() + 1;
    VeriPaketi::Satir satir;
    for (const QXmlStreamAttribute& a : x_.attributes()) {
        const auto alanNo = alanlar_.constFind(a.qualifiedName().toString());
        const PaketAlani* alan = alanNo == alanlar_.cend() ? nullptr : &paket_.alanlar[*alanNo];
        const int enUzun = alan && alan->genislik > 0 ? alan->genislik : VeriPaketi::EnUzunDeger;
        const QString ad = alan ? alan->ad : a.qualifiedName().toString().left(40);
        if (a.value().size() > enUzun)
            hata(QStringLiteral("%1. kayıt: %2 değeri %3 karakterden uzun")
                     .arg(no)
                     .arg(ad)
                     .arg(enUzun));
        if (!alan)
            continue;
        if (alan->tur.startsWith(u'i') && !a.value().isEmpty()) {
            bool sayi = false;
            (void)a.value().toLongLong(&sayi);
            if (!sayi)
                hata(QStringLiteral("%1. kayıt: %2 bir tam sayı değil").arg(no).arg(ad));
        }
        satir.insert(alan->ad, a.value().toString());
    }
    paket_.satirlar.append(satir);
}
