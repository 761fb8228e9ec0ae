#include "surumdenetimi.h"

#include "core/config/inidosya.h"
#include "core/config/klasorduzeni.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <utility>

namespace {

bool hepsiRakam(const QString& metin) {
    if (metin.isEmpty())
        return false;
    for (QChar c : metin) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Numbers as written in version texts can be longer than any integer type;
// compare digit strings by length first, then lexically.
int rakamKarsilastir(QString a, QString b) {
    while (a.size() > 1 && a.startsWith(u'0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(u'0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

SurumDenetimi::SurumDenetimi(QString programKlasoru, QString programAdi, QString surum,
                             QObject* parent)
    : QObject(parent), programKlasoru_(std::move(programKlasoru)),
      programAdi_(std::move(programAdi)), surum_(std::move(surum)),
      ag_(new QNetworkAccessManager(this)) {}

SurumDenetimi::Karsilastirma SurumDenetimi::karsilastir(const QString& yerelSurum,
                                                        const QString& sunucuIcerigi) {
    QString sunucu = sunucuIcerigi.section(u'\n', 0, 0).trimmed();
    if (sunucu.isEmpty())
        sunucu = QStringLiteral("0.0.0.0");
    if (sunucu == yerelSurum)
        return Karsilastirma::Guncel;
    const QString s = QString(sunucu).remove(u'.');
    const QString y = QString(yerelSurum).remove(u'.');
    if (!hepsiRakam(s) || !hepsiRakam(y))
        return Karsilastirma::Gecersiz;
    return rakamKarsilastir(s, y) > 0 ? Karsilastirma::YeniSurumVar : Karsilastirma::Guncel;
}

QString SurumDenetimi::guncelMetni(const QString& surum) {
    return QStringLiteral("Güncel Program Ver. : ") + surum + QStringLiteral(" Son Versiyondur.");
}

void SurumDenetimi::baslat(const QUrl& adres) {
    if (!adres.isValid() || adres.isEmpty()) {
        emit bitti();
        return;
    }
    QNetworkRequest istek(adres);
    istek.setTransferTimeout(10000);
    QNetworkReply* cevap = ag_->get(istek);
    connect(cevap, &QNetworkReply::finished, this, [this, cevap] { cevapGeldi(cevap); });
}

void SurumDenetimi::cevapGeldi(QNetworkReply* cevap) {
    cevap->deleteLater();
    if (cevap->error() == QNetworkReply::NoError) {
        const QString icerik = QString::fromUtf8(cevap->read(4096));
        switch (karsilastir(surum_, icerik)) {
        case Karsilastirma::Guncel:
            emit guncel(guncelMetni(surum_));
            break;
        case Karsilastirma::YeniSurumVar:
            guncelleyiciAyariYaz();
            emit yeniSurumVar(icerik.section(u'\n', 0, 0).trimmed());
            break;
        case Karsilastirma::Gecersiz:
            break;
        }
    }
    emit bitti();
}

void SurumDenetimi::guncelleyiciAyariYaz() const {
    // The external updater reads its settings from Voskar.ini.
    IniDosya ini(KlasorDuzeni(programKlasoru_, programAdi_).guncelleyiciAyarDosyasi());
    const QString ad = programAdi_.toLower();
    ini.yaz("Updata", "Ver", surum_);
    ini.yaz("Updata", "Prog", ad);
    ini.yaz("Updata", "Name", ad);
    ini.yaz("Firma", "DIL", "TURK");
}
