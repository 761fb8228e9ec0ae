#include "smtpgonderici.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <curl/curl.h>
#include <memory>

namespace {

// An encoded word for header texts outside ASCII (Turkish subjects).
QByteArray BaslikMetni(const QString& metin) {
    bool ascii = true;
    for (QChar c : metin)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return metin.toLatin1();
    return "=?UTF-8?B?" + metin.toUtf8().toBase64() + "?=";
}

// A header line must not carry a line break from a setting into the message.
QString TekSatir(const QString& metin) {
    return QString(metin).remove(u'\r').replace(u'\n', u' ').trimmed();
}

struct CurlSil {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
    void operator()(curl_mime* m) const { curl_mime_free(m); }
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

QString NedenMetni(CURLcode kod) {
    switch (kod) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Mail sunucusu bulunamadı (SMTP Server ayarını kontrol edin).");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Mail sunucusuna bağlanılamadı.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Mail sunucusu zamanında cevap vermedi.");
    case CURLE_LOGIN_DENIED:
        return QStringLiteral("Mail sunucusu kullanıcı adını veya şifreyi kabul etmedi.");
    case CURLE_USE_SSL_FAILED:
        return QStringLiteral("Mail sunucusu şifreli bağlantı sunmuyor; şifre gönderilmedi.");
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Mail sunucusuyla güvenli bağlantı kurulamadı.");
    case CURLE_READ_ERROR:
        return QStringLiteral("Ek dosya okunamadı.");
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return QStringLiteral("Mail sunucusuyla bağlantı koptu.");
    default:
        return QStringLiteral("Mail sunucusu mesajı kabul etmedi.");
    }
}

} // namespace

QString SmtpGonderici::SunucuAdresi(const QString& sunucu) {
    const QString s = sunucu.trimmed();
    if (s.isEmpty())
        return {};
    if (s.startsWith(QStringLiteral("smtp://"), Qt::CaseInsensitive) ||
        s.startsWith(QStringLiteral("smtps://"), Qt::CaseInsensitive))
        return s;
    static const QRegularExpression portlu(QStringLiteral(R"(^(.+):(\d{1,5})$)"));
    const QRegularExpressionMatch m = portlu.match(s);
    if (m.hasMatch())
        return (m.captured(2) == QStringLiteral("465") ? QStringLiteral("smtps://")
                                                       : QStringLiteral("smtp://")) +
               s;
    return QStringLiteral("smtp://") + s + QStringLiteral(":587");
}

QStringList SmtpGonderici::AdresleriAyir(const QString& alan) {
    QStringList adresler;
    for (const QString& a : alan.split(QRegularExpression(QStringLiteral("[;,]"))))
        if (!a.trimmed().isEmpty())
            adresler << a.trimmed();
    return adresler;
}

bool SmtpGonderici::basarisiz(const QString& neden, const QString& ayrinti) {
    hata_ = neden;
    ayrinti_ = ayrinti;
    return false;
}

bool SmtpGonderici::gonder(const Mesaj& mesaj) {
    hata_.clear();
    ayrinti_.clear();
    const QString adres = SunucuAdresi(mesaj.sunucu);
    if (adres.isEmpty())
        return basarisiz(QStringLiteral("Mail ayarlarında SMTP Server yok."));
    if (mesaj.gonderen.trimmed().isEmpty())
        return basarisiz(QStringLiteral("Mail ayarlarında gönderen adres (Bizim Mail Adres) yok."));
    if (mesaj.alicilar.isEmpty())
        return basarisiz(QStringLiteral("Alıcı adres yok."));
    if (!QFileInfo(mesaj.ekDosya).isFile())
        return basarisiz(QStringLiteral("Ek dosya bulunamadı: ") + mesaj.ekDosya);

    static const bool hazir = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    std::unique_ptr<CURL, CurlSil> c(hazir ? curl_easy_init() : nullptr);
    if (!c)
        return basarisiz(QStringLiteral("Mail gönderilemedi: kütüphane başlatılamadı."));
    CURL* h = c.get();
    char hataTamponu[CURL_ERROR_SIZE] = {};
    const QByteArray url = adres.toUtf8();
    const QByteArray kullanici = mesaj.kullanici.toUtf8();
    const QByteArray sifre = mesaj.sifre.toUtf8();
    const QByteArray gonderen = "<" + TekSatir(mesaj.gonderen).toUtf8() + ">";
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, hataTamponu);
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, baglantiSuresi_);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, toplamSure_);
    // A password goes only over an encrypted connection; without one STARTTLS
    // is still used whenever the server offers it.
    curl_easy_setopt(h, CURLOPT_USE_SSL,
                     sifre.isEmpty() ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL));
    const QByteArray sertifika = QFile::encodeName(sertifikaDosyasi_);
    if (!sertifika.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, sertifika.constData());
    if (!kullanici.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, kullanici.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, sifre.constData());
    }
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, gonderen.constData());

    std::unique_ptr<curl_slist, CurlSil> alicilar;
    for (const QString& a : mesaj.alicilar + mesaj.kopyalar)
        alicilar.reset(
            curl_slist_append(alicilar.release(), ("<" + TekSatir(a).toUtf8() + ">").constData()));
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, alicilar.get());

    std::unique_ptr<curl_slist, CurlSil> basliklar;
    const auto baslikEkle = [&](const QByteArray& satir) {
        basliklar.reset(curl_slist_append(basliklar.release(), satir.constData()));
    };
    baslikEkle("From: " + gonderen);
    baslikEkle("To: " + TekSatir(mesaj.alicilar.join(QStringLiteral(", "))).toUtf8());
    if (!mesaj.kopyalar.isEmpty())
        baslikEkle("Cc: " + TekSatir(mesaj.kopyalar.join(QStringLiteral(", "))).toUtf8());
    baslikEkle("Subject: " + BaslikMetni(TekSatir(mesaj.konu)));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, basliklar.get());

    std::unique_ptr<curl_mime, CurlSil> govde(curl_mime_init(h));
    curl_mimepart* metin = curl_mime_addpart(govde.get());
    const QByteArray yazi = mesaj.govde.toUtf8();
    curl_mime_data(metin, yazi.constData(), size_t(yazi.size()));
    curl_mime_type(metin, "text/plain; charset=UTF-8");
    curl_mime_encoder(metin, "quoted-printable");
    curl_mimepart* ek = curl_mime_addpart(govde.get());
    const QByteArray ekYolu = QFile::encodeName(mesaj.ekDosya);
    curl_mime_filedata(ek, ekYolu.constData());
    const QByteArray ekAdi =
        (mesaj.ekAdi.isEmpty() ? QFileInfo(mesaj.ekDosya).fileName() : mesaj.ekAdi).toUtf8();
    curl_mime_filename(ek, ekAdi.constData());
    curl_mime_type(ek, "application/vnd.ms-excel");
    curl_mime_encoder(ek, "base64");
    curl_easy_setopt(h, CURLOPT_MIMEPOST, govde.get());

    const CURLcode sonuc = curl_easy_perform(h);
    if (sonuc != CURLE_OK)
        return basarisiz(
            NedenMetni(sonuc),
            QString::fromUtf8(hataTamponu[0] ? hataTamponu : curl_easy_strerror(sonuc)));
    return true;
}
