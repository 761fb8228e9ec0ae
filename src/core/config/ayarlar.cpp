#include "ayarlar.h"

#include "ayaralanlari.h"
#include "inidosya.h"
#include "karistirici.h"

#include <climits>

namespace {

namespace A = AyarAlanlari;

// A name in the program folder; without a folder (the defaults of a bare
// Ayarlar) it stays empty rather than becoming a path from the root.
QString klasorde(const QString& programKlasoru, const QString& ad) {
    return ad.isEmpty() || programKlasoru.isEmpty() ? QString() : programKlasoru + '/' + ad;
}

QString varsayilan(const AyarAlani<QString>& alan, const QString& programKlasoru) {
    return alan.klasorde ? klasorde(programKlasoru, alan.varsayilan) : alan.varsayilan;
}

template <typename T> T varsayilan(const AyarAlani<T>& alan, const QString&) {
    return alan.varsayilan;
}

// Text: missing gives the default; empty gives bosIse when there is one; then
// cut to enBoy. A scrambled value is decoded, nothing else.
QString okunan(const AyarAlani<QString>& alan, const std::optional<QString>& ham,
               const QString& pk) {
    if (alan.karisik)
        return kt::Coz(ham.value_or(QString()));
    QString d = ham.value_or(varsayilan(alan, pk));
    if (d.isEmpty() && !alan.bosIse.isEmpty())
        d = alan.klasorde ? klasorde(pk, alan.bosIse) : alan.bosIse;
    if (alan.enBoy >= 0 && d.size() > alan.enBoy)
        d.truncate(alan.enBoy);
    return d;
}

std::optional<qint64> sayi(const std::optional<QString>& ham) {
    bool tamam = false;
    const qint64 s = ham ? ham->toLongLong(&tamam) : 0;
    return tamam ? std::optional(s) : std::nullopt;
}

qint64 okunan(const AyarAlani<qint64>& alan, const std::optional<QString>& ham, const QString&) {
    return sayi(ham).value_or(alan.varsayilan);
}

int okunan(const AyarAlani<int>& alan, const std::optional<QString>& ham, const QString&) {
    const auto s = sayi(ham);
    return s && *s >= INT_MIN && *s <= INT_MAX ? int(*s) : alan.varsayilan;
}

// Any number but 0 is on, as the settings file has always been read.
bool okunan(const AyarAlani<bool>& alan, const std::optional<QString>& ham, const QString&) {
    const auto s = sayi(ham);
    return s ? *s != 0 : alan.varsayilan;
}

} // namespace

Ayarlar::Ayarlar() {
    A::herAlan([this](const auto& alan) { alan.alan(*this) = varsayilan(alan, QString()); });
}

Ayarlar Ayarlar::oku(const IniDosya& dosya, const QString& pk) {
    Ayarlar a;
    A::herAlan([&](const auto& alan) {
        alan.alan(a) = okunan(alan, dosya.deger(alan.bolum, alan.anahtar), pk);
    });
    a.dosyaOkunamadi = dosya.okunamadi();
    return a;
}

QString Ayarlar::veritabaniKlasoru(const QString& programKlasoru) const {
    return NetBool && !NetYer.trimmed().isEmpty() ? NetYer : programKlasoru;
}

QString Ayarlar::portYolu(const QString& portAdi) const {
    const QString ad = portAdi.trimmed();
    if (ad.compare(QLatin1String("LPT"), Qt::CaseInsensitive) == 0 ||
        ad.compare(QLatin1String("LPT1"), Qt::CaseInsensitive) == 0)
        return LPT;
    if (ad.startsWith(QLatin1String("Com"), Qt::CaseInsensitive)) {
        bool tamam = false;
        const int no = ad.mid(3).toInt(&tamam);
        if (tamam && no >= 1 && no <= int(Com.size()))
            return Com[no - 1];
    }
    return ad;
}
