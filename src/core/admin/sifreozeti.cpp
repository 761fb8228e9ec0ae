#include "sifreozeti.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>
#include <openssl/evp.h>
#include <stdexcept>

namespace {

constexpr int kTuzBoyu = 16;
constexpr int kAnahtarBoyu = 32;
constexpr int kKimlikBoyu = 4;
constexpr int kOzetBoyu = 32;
constexpr int kEtiketBoyu = 2;
const QString kOnEk = QStringLiteral("pbkdf2");

// PBKDF2-HMAC-SHA256. OpenSSL's is about five times as fast as Qt's, which
// keys a new HMAC in every round: a login tries several stored hashes.
QByteArray turet(const QString& sifre, const QByteArray& tuz, int yineleme) {
    const QByteArray metin = sifre.toUtf8();
    QByteArray anahtar(kOzetBoyu, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(metin.constData(), int(metin.size()),
                          reinterpret_cast<const unsigned char*>(tuz.constData()), int(tuz.size()),
                          yineleme, EVP_sha256(), kOzetBoyu,
                          reinterpret_cast<unsigned char*>(anahtar.data())) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return anahtar;
}

// Compares every byte whatever the first difference, so the time says nothing
// about how much of a guess was right.
bool sabitSureliEsit(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

struct Parcalar {
    int yineleme = 0;
    QByteArray tuz;
    QByteArray ozet;
};

bool ayir(const QString& saklanan, Parcalar& p) {
    const QStringList parca = saklanan.split(u'$');
    if (parca.size() != 4 || parca[0] != kOnEk)
        return false;
    bool tamam = false;
    p.yineleme = parca[1].toInt(&tamam);
    if (!tamam || p.yineleme < 1)
        return false;
    const auto tuz = QByteArray::fromBase64Encoding(parca[2].toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    const auto ozet = QByteArray::fromBase64Encoding(parca[3].toLatin1(),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    if (!tuz || !ozet || tuz.decoded.isEmpty() || ozet.decoded.isEmpty())
        return false;
    p.tuz = tuz.decoded;
    p.ozet = ozet.decoded;
    return true;
}

} // namespace

namespace SifreOzeti {

QString olustur(const QString& sifre) {
    QByteArray tuz(kTuzBoyu, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(tuz.data()),
                                          kTuzBoyu / int(sizeof(quint32)));
    return kOnEk + u'$' + QString::number(kYineleme) + u'$' + QString::fromLatin1(tuz.toBase64()) +
           u'$' + QString::fromLatin1(turet(sifre, tuz, kYineleme).toBase64());
}

bool ozetMi(const QString& saklanan) {
    Parcalar p;
    return ayir(saklanan, p);
}

bool dogrula(const QString& sifre, const QString& saklanan) {
    Parcalar p;
    if (!ayir(saklanan, p))
        return false;
    return sabitSureliEsit(turet(sifre, p.tuz, p.yineleme), p.ozet);
}

QString yeniAnahtar() {
    QByteArray anahtar(kAnahtarBoyu, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(anahtar.data()),
                                          kAnahtarBoyu / int(sizeof(quint32)));
    return QString::fromLatin1(anahtar.toBase64());
}

QByteArray anahtarCoz(const QString& metin) {
    const auto cozulen = QByteArray::fromBase64Encoding(metin.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    // A short key would make tags that can be guessed; treat it as none.
    if (!cozulen || cozulen.decoded.size() < kAnahtarBoyu)
        return {};
    return cozulen.decoded;
}

QString anahtarKimligi(const QByteArray& anahtar) {
    const QByteArray ozet = QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256);
    return QString::fromLatin1(ozet.left(kKimlikBoyu).toHex()) + u'$';
}

QString aramaEtiketi(const QString& sifre, const QByteArray& anahtar) {
    if (anahtar.isEmpty())
        return {};
    // As slow as a stored hash and cut to two bytes: a tag narrows 50 users down
    // to about one, but testing a guess against it costs what testing it against
    // a stored hash costs, and a match only says which hash to try.
    const QByteArray kisa = turet(sifre, anahtar, kYineleme).left(kEtiketBoyu);
    return anahtarKimligi(anahtar) + QString::fromLatin1(kisa.toBase64());
}

} // namespace SifreOzeti
