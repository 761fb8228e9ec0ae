#include "pgservisdosyasi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString PgServisDosyasi::servisDosyasi(const QString& programKlasoru) {
    return QDir(programKlasoru).filePath(QStringLiteral("pg_service.conf"));
}

QString PgServisDosyasi::sifreDosyasi(const QString& programKlasoru) {
    return QDir(programKlasoru).filePath(QStringLiteral("pgpass"));
}

PgServisDosyasi PgServisDosyasi::oku(const QString& yol, const QString& servis) {
    PgServisDosyasi d;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        d.hata_ = QStringLiteral("%1 okunamadı: %2").arg(yol, f.errorString());
        return d;
    }
    bool bolumde = false;
    bool bulundu = false;
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n');
    for (QString satir : satirlar) {
        satir = satir.trimmed();
        if (satir.isEmpty() || satir.startsWith(u'#'))
            continue;
        if (satir.startsWith(u'[') && satir.endsWith(u']')) {
            bolumde =
                satir.mid(1, satir.size() - 2).trimmed().compare(servis, Qt::CaseInsensitive) == 0;
            bulundu = bulundu || bolumde;
            continue;
        }
        const qsizetype esit = satir.indexOf(u'=');
        if (bolumde && esit > 0)
            d.ayarlar_.append(
                {satir.left(esit).trimmed().toLower(), satir.mid(esit + 1).trimmed()});
    }
    if (!bulundu)
        d.hata_ = QStringLiteral("%1 içinde [%2] bölümü yok").arg(yol, servis);
    else if (d.deger(QStringLiteral("dbname")).isEmpty() ||
             d.deger(QStringLiteral("user")).isEmpty())
        d.hata_ = QStringLiteral("%1 [%2]: dbname ve user yazılmalı").arg(yol, servis);
    else if (!d.deger(QStringLiteral("password")).isEmpty())
        // A password in clear would be read by every user of the station.
        d.hata_ = QStringLiteral("%1 [%2]: şifre bu dosyaya yazılmamalı; %3 dosyasını kullanın")
                      .arg(yol, servis, QStringLiteral("pgpass"));
    return d;
}

QString PgServisDosyasi::deger(const QString& anahtar) const {
    for (const auto& [a, d] : ayarlar_) {
        if (a == anahtar)
            return d;
    }
    return {};
}

QString PgServisDosyasi::pgDegeri(const QString& deger) {
    QString e = deger;
    e.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    return u'\'' + e + u'\'';
}

QString PgServisDosyasi::baglantiSecenekleri(const QString& sifreDosyasi, const QString& sifre,
                                             QString* hata) const {
    QStringList l;
    for (const auto& [a, d] : ayarlar_)
        l << a + u'=' + pgDegeri(d);
    if (!sifreDosyasi.isEmpty() && QFileInfo::exists(sifreDosyasi)) {
        const QFileDevice::Permissions baskalari =
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        if (QFile::permissions(sifreDosyasi) & baskalari) {
            if (hata)
                *hata = QStringLiteral("%1 başkalarınca okunabilir: izinleri 0600 olmalı "
                                       "(chmod 600)")
                            .arg(sifreDosyasi);
        } else {
            l << QStringLiteral("passfile=") + pgDegeri(sifreDosyasi);
        }
    }
    if (!sifre.isEmpty())
        l << QStringLiteral("password=") + pgDegeri(sifre);
    return l.join(u' ');
}

QString PgServisDosyasi::baglantiHatasiNedeni(const QString& surucuHatasi) {
    const QString h = surucuHatasi.toLower();
    const auto var = [&h](const char* s) { return h.contains(QLatin1String(s)); };
    if (var("could not translate host name") || var("name or service not known"))
        return QStringLiteral("Sunucu adı bulunamadı: pg_service.conf içindeki host yanlış ya da "
                              "ad çözülemiyor.");
    if (var("connection refused") || var("no such file or directory"))
        return QStringLiteral("Sunucu bağlantıyı reddetti: PostgreSQL çalışmıyor ya da port "
                              "yanlış.");
    if (var("password authentication failed") || var("no password supplied") ||
        var("password is required"))
        return QStringLiteral("Şifre yanlış ya da verilmedi (pgpass dosyasını denetleyin).");
    if (var("database") && var("does not exist"))
        return QStringLiteral("Sunucuda bu adda bir veritabanı yok (dbname).");
    if (var("role") && var("does not exist"))
        return QStringLiteral("Sunucuda bu adda bir kullanıcı yok (user).");
    if (var("timeout expired") || var("timed out"))
        return QStringLiteral("Sunucu zamanında yanıt vermedi (ağ bağlantısını denetleyin).");
    if (var("driver not loaded") || var("driver of qt is not installed"))
        return QStringLiteral("PostgreSQL sürücüsü kurulu değil (libqt6sql6-psql).");
    return surucuHatasi;
}
