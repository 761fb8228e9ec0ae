#include "klasorduzeni.h"

#include <utility>

KlasorDuzeni::KlasorDuzeni(QString programKlasoru, QString programAdi)
    : klasor_(std::move(programKlasoru)), ad_(std::move(programAdi)) {}

QStringList KlasorDuzeni::baslangicKlasorleri() {
    return {"Data", "Help", "Dosya", "Veri", "Label", "Sevk", "Yedek"};
}

QString KlasorDuzeni::yol(const QString& goreli) const {
    return klasor_ + u'/' + goreli;
}

QString KlasorDuzeni::ayarDosyasi() const {
    return yol(ad_ + ".ini");
}

QString KlasorDuzeni::veritabaniDosyasi(const QString& veritabaniKlasoru) const {
    return veritabaniKlasoru + u'/' + ad_ + ".db";
}

QString KlasorDuzeni::baglantiDosyasi() const {
    return yol(ad_ + ".udl");
}

QString KlasorDuzeni::ilkCalistirmaIsareti() const {
    return yol("temp/Voskar.cfg");
}

QString KlasorDuzeni::yedekKlasoru(const QDate& gun) const {
    return yol("Yedek/" + gun.toString(QStringLiteral("dd.MM.yyyy")));
}

QString KlasorDuzeni::guncelleyiciAyarDosyasi() const {
    return yol("Voskar.ini");
}
