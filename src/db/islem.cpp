#include "db/islem.h"

#include "db/veritabani.h"

#include <QSqlError>

namespace {

std::string hataMetni(const QSqlDatabase& db, const char* yedek) {
    const QString metin = db.lastError().text().trimmed();
    return metin.isEmpty() ? std::string(yedek) : metin.toStdString();
}

} // namespace

Islem::Islem(const Veritabani& veritabani) : db_(veritabani.baglanti()) {
    if (!db_.isOpen())
        throw VeritabaniHatasi("the database is not open");
    if (!db_.transaction())
        throw VeritabaniHatasi(hataMetni(db_, "the transaction could not begin"));
}

Islem::~Islem() {
    if (!bitti_)
        db_.rollback();
}

void Islem::commit() {
    if (bitti_)
        return;
    if (!db_.commit()) {
        const std::string hata = hataMetni(db_, "the transaction could not be stored");
        db_.rollback();
        bitti_ = true;
        throw VeritabaniHatasi(hata);
    }
    bitti_ = true;
}
