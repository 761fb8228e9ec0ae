#pragma once

#include <QString>

// Salted, slow password hashes for the SQLite user table and the protected
// settings. The stored text names its method, iterations and salt, so the
// cost can be raised later without breaking older hashes:
//   pbkdf2$<iterations>$<salt base64>$<hash base64>
namespace SifreOzeti {

inline constexpr int kYineleme = 40000;

// A new hash of the text with a fresh random salt.
QString olustur(const QString& sifre);
// Whether the stored text is a hash of this form (else it is an older clear Kod).
bool ozetMi(const QString& saklanan);
// Whether the password matches the stored hash; a text that is not a hash never matches.
bool dogrula(const QString& sifre, const QString& saklanan);

// The login finds a user by the password alone. Trying every salted hash costs
// one slow derivation per user; a look-up tag beside the hash names the rows
// worth trying. The tag is the first two bytes of a derivation as slow as the
// stored hash, salted with the installation's key (a setting, never in the
// database), so a copied database's tags cannot be tested without the key, and
// with it a guess costs as much as against the hash itself:
//   <key id>$<first 2 bytes of PBKDF2-SHA256(password, key) base64>
// The key id (the start of the key's SHA-256) tells which key made a tag, so
// rows tagged under another key are treated as untagged.

// A fresh random key as settings text (base64).
QString yeniAnahtar();
// The key from its settings text; empty when the text is no key.
QByteArray anahtarCoz(const QString& metin);
// "<key id>$": every tag made with this key starts so.
QString anahtarKimligi(const QByteArray& anahtar);
// The look-up tag of a password; empty without a key.
QString aramaEtiketi(const QString& sifre, const QByteArray& anahtar);

} // namespace SifreOzeti
