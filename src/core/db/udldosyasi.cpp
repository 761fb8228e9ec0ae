#include "udldosyasi.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace {

// Windows writes data link files as UTF-16 LE with a byte-order mark. Files
// edited by hand elsewhere come as UTF-8 (with or without mark) or without the
// mark; all of these are read. Anything else is refused rather than guessed.
bool metneCevir(const QByteArray& b, QString* metin) {
    auto coz = [&](QStringConverter::Encoding kod, qsizetype atla) {
        QStringDecoder d(kod, QStringConverter::Flag::Stateless);
        *metin = d.decode(b.mid(atla));
        return !d.hasError();
    };
    if (b.startsWith("\xFF\xFE"))
        return coz(QStringConverter::Utf16LE, 2);
    if (b.startsWith("\xFE\xFF"))
        return coz(QStringConverter::Utf16BE, 2);
    if (b.startsWith("\xEF\xBB\xBF"))
        return coz(QStringConverter::Utf8, 3);
    // Text of Latin letters in UTF-16 has a zero in every second byte.
    if (b.size() >= 2 && b.size() % 2 == 0 && b.at(0) != 0 && b.at(1) == 0)
        return coz(QStringConverter::Utf16LE, 0);
    return coz(QStringConverter::Utf8, 0);
}

// Key names compare without regard to case or to the spaces inside them.
QString anahtar(const QString& ad) {
    return ad.simplified().toLower();
}

// key=value;key="value";... with values in single or double quotes where they
// hold a separator (a quote inside is doubled).
QHash<QString, QString> ciftleriAyir(const QString& satir) {
    QHash<QString, QString> sonuc;
    qsizetype i = 0;
    const qsizetype n = satir.size();
    while (i < n) {
        const qsizetype esit = satir.indexOf(u'=', i);
        if (esit < 0)
            break;
        const QString ad = anahtar(satir.mid(i, esit - i).remove(u';'));
        i = esit + 1;
        while (i < n && satir.at(i).isSpace())
            ++i;
        QString deger;
        if (i < n && (satir.at(i) == u'"' || satir.at(i) == u'\'')) {
            const QChar tirnak = satir.at(i++);
            while (i < n) {
                if (satir.at(i) == tirnak) {
                    if (i + 1 < n && satir.at(i + 1) == tirnak) {
                        deger += tirnak;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                deger += satir.at(i++);
            }
            const qsizetype son = satir.indexOf(u';', i);
            i = son < 0 ? n : son + 1;
        } else {
            const qsizetype son = satir.indexOf(u';', i);
            deger = satir.mid(i, son < 0 ? -1 : son - i).trimmed();
            i = son < 0 ? n : son + 1;
        }
        if (!ad.isEmpty() && !sonuc.contains(ad))
            sonuc.insert(ad, deger);
    }
    return sonuc;
}

QString ilk(const QHash<QString, QString>& c, std::initializer_list<const char*> adlar,
            bool* bulundu = nullptr) {
    for (const char* ad : adlar) {
        const auto it = c.constFind(QString::fromLatin1(ad));
        if (it != c.constEnd()) {
            if (bulundu)
                *bulundu = true;
            return it.value();
        }
    }
    if (bulundu)
        *bulundu = false;
    return {};
}

bool evetMi(const QString& d) {
    const QString k = d.trimmed().toLower();
    return k == u"sspi" || k == u"true" || k == u"yes";
}

// OLE DB writes True/False; newer providers and hand-written files use
// Mandatory/Optional/Strict or yes/no. FreeTDS 1.3 has no strict mode, and
// require is still better than falling back to a clear connection.
bool sifrelemeIsteniyor(const QString& d) {
    const QString k = d.trimmed().toLower();
    return k == u"true" || k == u"yes" || k == u"mandatory" || k == u"strict";
}

} // namespace

UdlDosyasi UdlDosyasi::oku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        UdlDosyasi u;
        u.hata_ = QStringLiteral("%1 okunamıyor: %2").arg(yol, f.errorString());
        return u;
    }
    return coz(f.readAll());
}

UdlDosyasi UdlDosyasi::coz(const QByteArray& icerik) {
    UdlDosyasi u;
    QString metin;
    if (!metneCevir(icerik, &metin)) {
        u.hata_ = QStringLiteral("Veri bağlantı dosyası okunamıyor: UTF-16 (Windows'un yazdığı "
                                 "biçim) ya da UTF-8 metin bekleniyor.");
        return u;
    }
    static const QRegularExpression satirSonu(QStringLiteral("[\r\n]+"));
    const QStringList satirlar = metin.split(satirSonu, Qt::SkipEmptyParts);
    bool baslikVar = false;
    QString baglanti;
    for (const QString& s : satirlar) {
        const QString t = s.trimmed();
        if (t.isEmpty() || t.startsWith(u';'))
            continue;
        if (!baslikVar) {
            if (t.compare(QStringLiteral("[oledb]"), Qt::CaseInsensitive) != 0)
                break;
            baslikVar = true;
            continue;
        }
        baglanti = t;
        break;
    }
    if (!baslikVar) {
        u.hata_ = QStringLiteral("Veri bağlantı dosyası değil: \"[oledb]\" başlığı yok.");
        return u;
    }
    if (baglanti.isEmpty()) {
        u.hata_ = QStringLiteral("Veri bağlantı dosyasında bağlantı satırı yok.");
        return u;
    }
    u.satiriCoz(baglanti);
    return u;
}

void UdlDosyasi::satiriCoz(const QString& satir) {
    const QHash<QString, QString> c = ciftleriAyir(satir);
    saglayici_ = ilk(c, {"provider"});
    veritabani_ = ilk(c, {"initial catalog", "database"});
    kullanici_ = ilk(c, {"user id", "uid", "user"});
    sifre_ = ilk(c, {"password", "pwd"});
    windowsKimligi_ =
        evetMi(ilk(c, {"integrated security"})) || evetMi(ilk(c, {"trusted_connection"}));
    sifreliBaglanti_ = sifrelemeIsteniyor(ilk(c, {"use encryption for data", "encrypt"}));
    veriKaynaginiCoz(ilk(c, {"data source", "server", "address", "addr", "network address"}));
    if (hata_.isEmpty())
        denetle();
}

// "host", "host,port", "host\instance", "host\instance,port", optionally "tcp:".
void UdlDosyasi::veriKaynaginiCoz(const QString& kaynak) {
    QString k = kaynak.trimmed();
    if (k.startsWith(QStringLiteral("tcp:"), Qt::CaseInsensitive))
        k = k.mid(4).trimmed();
    else if (k.startsWith(QStringLiteral("np:"), Qt::CaseInsensitive) ||
             k.startsWith(QStringLiteral("lpc:"), Qt::CaseInsensitive)) {
        hata_ = QStringLiteral("Sunucuya yalnızca TCP/IP ile bağlanılabilir: Data Source=%1")
                    .arg(kaynak);
        return;
    }
    const qsizetype virgul = k.indexOf(u',');
    if (virgul >= 0) {
        bool sayi = false;
        const int p = k.mid(virgul + 1).trimmed().toInt(&sayi);
        if (!sayi || p <= 0 || p > 65535) {
            hata_ = QStringLiteral("Data Source içindeki port geçersiz: %1").arg(kaynak);
            return;
        }
        port_ = p;
        k = k.left(virgul).trimmed();
    }
    const qsizetype ters = k.indexOf(u'\\');
    if (ters >= 0) {
        ornek_ = k.mid(ters + 1).trimmed();
        k = k.left(ters).trimmed();
    }
    // The local server of a Windows data link: here it is reached over TCP.
    if (k == u"." || k.compare(QStringLiteral("(local)"), Qt::CaseInsensitive) == 0)
        k = QStringLiteral("localhost");
    sunucu_ = k;
}

void UdlDosyasi::denetle() {
    static const QRegularExpression sqlServerSaglayici(
        QStringLiteral("^(SQLOLEDB|SQLNCLI|MSOLEDBSQL)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!saglayici_.isEmpty() && !sqlServerSaglayici.match(saglayici_).hasMatch()) {
        hata_ = QStringLiteral("Sağlayıcı bir SQL Server sağlayıcısı değil: Provider=%1")
                    .arg(saglayici_);
        return;
    }
    if (sunucu_.isEmpty()) {
        hata_ = QStringLiteral("Veri bağlantı dosyasında sunucu (Data Source) yok.");
        return;
    }
    // With a user name in the file we log in with it, whatever Windows would do.
    if (kullanici_.isEmpty()) {
        hata_ = windowsKimligi_
                    ? QStringLiteral(
                          "Windows kimlik doğrulaması (Integrated Security=SSPI) bu sistemde "
                          "kullanılamıyor: FreeTDS, Kerberos kurulmadan Windows oturumuyla "
                          "bağlanamaz. .udl dosyasına bir SQL Server kullanıcısı (User ID, "
                          "Password) ya da ETKIALANI\\kullanici biçiminde bir etki alanı hesabı "
                          "ve şifresi yazın.")
                    : QStringLiteral("Veri bağlantı dosyasında kullanıcı adı (User ID) yok.");
    }
}

UdlDosyasi UdlDosyasi::veritabaniyla(const QString& ad) const {
    UdlDosyasi u = *this;
    u.veritabani_ = ad;
    return u;
}

QString UdlDosyasi::odbcDegeri(const QString& deger) {
    const bool sarmala = deger.contains(u';') || deger.contains(u'{') || deger.contains(u'}') ||
                         deger != deger.trimmed();
    if (!sarmala)
        return deger;
    QString d = deger;
    d.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + d + u'}';
}

QString UdlDosyasi::odbcBaglantiMetni(const QString& surucu) const {
    if (!gecerliMi())
        return {};
    // A port in the file wins over the instance name, as with Windows clients.
    const QString sunucu = (port_ == 0 && !ornek_.isEmpty()) ? sunucu_ + u'\\' + ornek_ : sunucu_;
    QStringList p;
    p << QStringLiteral("DRIVER={") + surucu + u'}';
    p << QStringLiteral("Server=") + odbcDegeri(sunucu);
    if (port_ != 0)
        p << QStringLiteral("Port=%1").arg(port_);
    if (!veritabani_.isEmpty())
        p << QStringLiteral("Database=") + odbcDegeri(veritabani_);
    p << QStringLiteral("UID=") + odbcDegeri(kullanici_);
    p << QStringLiteral("PWD=") + odbcDegeri(sifre_);
    // By default FreeTDS encrypts only when the server offers it and goes on
    // in clear otherwise; require makes the connection fail instead.
    if (sifreliBaglanti_)
        p << QStringLiteral("Encryption=require");
    p << QStringLiteral("TDS_Version=7.4");
    p << QStringLiteral("ClientCharset=UTF-8");
    return p.join(u';');
}
