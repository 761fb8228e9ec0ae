#include "uygulamabaglami.h"

void UygulamaBaglami::ayarlariUygula(const Ayarlar& yeni) {
    ayarlar = yeni;
    sqliteModu = ayarlar.VeriTabaniGenel;
    postgreSqlModu =
        !sqliteModu && ayarlar.SunucuTuru.trimmed().compare(kPostgreSql, Qt::CaseInsensitive) == 0;
    veritabaniKlasoru = ayarlar.veritabaniKlasoru(programKlasoru);
}

QString UygulamaBaglami::kullaniciEtiketi(bool sqlite, const QString& ad) {
    return sqlite ? ad : QStringLiteral("Kullanıcı Adı :") + ad;
}
