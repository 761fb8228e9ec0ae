#include "veripaketi.h"

#include "veripaketihatasi.h"
#include "veripaketiokuyucu.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

void AlanYaz(QXmlStreamWriter& w, const PaketAlani& alan) {
    w.writeEmptyElement(QStringLiteral("FIELD"));
    w.writeAttribute(QStringLiteral("attrname"), alan.ad);
    w.writeAttribute(QStringLiteral("fieldtype"), alan.tur);
    if (alan.genislik > 0)
        w.writeAttribute(QStringLiteral("WIDTH"), QString::number(alan.genislik));
    if (!alan.altTur.isEmpty())
        w.writeAttribute(QStringLiteral("SUBTYPE"), alan.altTur);
}

} // namespace

QByteArray VeriPaketi::yaz() const {
    QByteArray cikti;
    QXmlStreamWriter w(&cikti);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (const PaketAlani& alan : alanlar)
        AlanYaz(w, alan);
    w.writeEndElement();
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    for (const auto& [ad, deger] : parametreler)
        w.writeAttribute(ad, deger);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("ROWDATA"));
    for (const Satir& satir : satirlar) {
        w.writeEmptyElement(QStringLiteral("ROW"));
        for (const PaketAlani& alan : alanlar) {
            const auto deger = satir.constFind(alan.ad);
            if (deger != satir.cend())
                w.writeAttribute(alan.ad, *deger);
        }
    }
    w.writeEndDocument();
    if (w.hasError())
        throw VeriPaketiHatasi(QStringLiteral("Veri paketi yazılamadı"));
    return cikti;
}

VeriPaketi VeriPaketi::oku(const QByteArray& veri) {
    return VeriPaketiOkuyucu(veri).oku();
}

void VeriPaketi::dosyayaYaz(const QString& yol) const {
    const QByteArray icerik = yaz();
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(icerik) != icerik.size() ||
        !dosya.commit())
        throw VeriPaketiHatasi(QStringLiteral("Dosya yazılamadı: ") + yol);
}

VeriPaketi VeriPaketi::dosyadanOku(const QString& yol) {
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeriPaketiHatasi(QStringLiteral("Dosya açılamadı: ") + yol);
    // Checked on the open file, so a file swapped meanwhile is measured too.
    if (dosya.size() > EnBuyukDosya)
        throw VeriPaketiHatasi(QStringLiteral("Dosya çok büyük: ") + yol);
    const QByteArray icerik = dosya.read(EnBuyukDosya + 1);
    if (icerik.size() > EnBuyukDosya)
        throw VeriPaketiHatasi(QStringLiteral("Dosya çok büyük: ") + yol);
    return oku(icerik);
}
