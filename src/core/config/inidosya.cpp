#include "inidosya.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>

namespace {

const char* const kKodSayfasi = "windows-1254";

bool bolumSatiriMi(const QString& satir, QString* ad) {
    const QString t = satir.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype kapanis = t.indexOf(u']');
    if (kapanis < 0)
        return false;
    *ad = t.mid(1, kapanis - 1).trimmed();
    return true;
}

bool anahtarSatiriMi(const QString& satir, QString* anahtar, QString* deger) {
    const QString t = satir.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#'))
        return false;
    const qsizetype esit = t.indexOf(u'=');
    if (esit <= 0)
        return false;
    *anahtar = t.left(esit).trimmed();
    if (deger)
        *deger = t.mid(esit + 1).trimmed();
    return true;
}

bool ayniAd(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniDosya::IniDosya(QString yol) : yol_(std::move(yol)) {
    yukle();
}

void IniDosya::yukle() {
    satirlar_.clear();
    okunamadi_ = false;
    QFile dosya(yol_);
    if (!dosya.open(QIODevice::ReadOnly)) {
        okunamadi_ = QFileInfo::exists(yol_);
        return;
    }
    const QByteArray ham = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) {
        okunamadi_ = true;
        return;
    }
    satirSonu_ =
        ham.contains("\r\n") || !ham.contains('\n') ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringDecoder cozucu(kKodSayfasi);
    const QString metin = cozucu.decode(ham);
    satirlar_ = metin.split(u'\n');
    for (QString& s : satirlar_) {
        if (s.endsWith(u'\r'))
            s.chop(1);
    }
    // A file that ends with a newline leaves one empty piece behind the split.
    if (!satirlar_.isEmpty() && satirlar_.last().isEmpty())
        satirlar_.removeLast();
}

IniDosya::Konum IniDosya::bul(const QString& bolum, const QString& anahtar) const {
    Konum k;
    bool icinde = false;
    for (int i = 0; i < satirlar_.size(); ++i) {
        QString ad;
        if (bolumSatiriMi(satirlar_[i], &ad)) {
            if (icinde)
                break; // the first section of that name is the one that counts
            icinde = ayniAd(ad, bolum);
            if (icinde) {
                k.bolumSatiri = i;
                k.bolumSonu = i + 1;
            }
            continue;
        }
        if (!icinde)
            continue;
        if (!satirlar_[i].trimmed().isEmpty())
            k.bolumSonu = i + 1;
        QString a;
        if (k.anahtarSatiri < 0 && anahtarSatiriMi(satirlar_[i], &a, nullptr) && ayniAd(a, anahtar))
            k.anahtarSatiri = i;
    }
    return k;
}

std::optional<QString> IniDosya::deger(const QString& bolum, const QString& anahtar) const {
    const Konum k = bul(bolum, anahtar);
    if (k.anahtarSatiri < 0)
        return std::nullopt;
    QString a, d;
    anahtarSatiriMi(satirlar_[k.anahtarSatiri], &a, &d);
    if (d.size() >= 2 && d.startsWith(u'"') && d.endsWith(u'"'))
        d = d.mid(1, d.size() - 2);
    return d;
}

QString IniDosya::yazilacakDeger(const QString& deger) {
    // Reading trims, so a value with surrounding blanks (or already quoted) is
    // written in quotes to come back unchanged.
    const bool kenarBosluk =
        !deger.isEmpty() && (deger.front().isSpace() || deger.back().isSpace());
    const bool tirnakli = deger.size() >= 2 && deger.startsWith(u'"') && deger.endsWith(u'"');
    if (kenarBosluk || tirnakli)
        return u'"' + deger + u'"';
    return deger;
}

bool IniDosya::yaz(const QString& bolum, const QString& anahtar, const QString& deger) {
    if (!erteli_)
        yukle();
    if (okunamadi_)
        return false;
    QString temiz = deger;
    temiz.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString satir = anahtar + u'=' + yazilacakDeger(temiz);
    const Konum k = bul(bolum, anahtar);
    if (k.anahtarSatiri >= 0) {
        satirlar_[k.anahtarSatiri] = satir;
    } else if (k.bolumSatiri >= 0) {
        satirlar_.insert(k.bolumSonu, satir);
    } else {
        if (!satirlar_.isEmpty() && !satirlar_.last().trimmed().isEmpty())
            satirlar_.append(QString());
        satirlar_.append(u'[' + bolum + u']');
        satirlar_.append(satir);
    }
    return erteli_ || kaydet();
}

void IniDosya::ertele() {
    yukle();
    erteli_ = true;
}

bool IniDosya::kaydet() {
    erteli_ = false;
    if (okunamadi_)
        return false;
    QStringEncoder kodlayici(kKodSayfasi);
    QByteArray ham;
    for (const QString& s : std::as_const(satirlar_)) {
        ham += kodlayici.encode(s);
        ham += satirSonu_.toLatin1();
    }
    QSaveFile dosya(yol_);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(ham);
    return dosya.commit();
}

bool IniDosya::yazTamsayi(const QString& bolum, const QString& anahtar, qint64 deger) {
    return yaz(bolum, anahtar, QString::number(deger));
}

bool IniDosya::yazMantiksal(const QString& bolum, const QString& anahtar, bool deger) {
    return yaz(bolum, anahtar, deger ? QStringLiteral("1") : QStringLiteral("0"));
}
