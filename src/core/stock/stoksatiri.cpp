#include "stoksatiri.h"

QByteArrayView StokSatiri::utf8(TopAlani alan) const {
    const int i = sira(alan);
    if (i < 0 || i >= MetinSayisi)
        return {};
    const quint32 bas = i == 0 ? 0 : sonlar_[size_t(i - 1)];
    return QByteArrayView(blok_).sliced(bas, sonlar_[size_t(i)] - bas);
}

void StokSatiri::setMetinler(const Metinler& metinler) {
    qsizetype uzunluk = 0;
    for (const QByteArrayView& m : metinler)
        uzunluk += m.size();
    blok_ = QByteArray(uzunluk, Qt::Uninitialized);
    char* yer = blok_.data();
    quint32 son = 0;
    for (size_t i = 0; i < metinler.size(); ++i) {
        std::copy(metinler[i].begin(), metinler[i].end(), yer + son);
        son += quint32(metinler[i].size());
        sonlar_[i] = son;
    }
}

void StokSatiri::setMetin(TopAlani alan, const QString& metin) {
    const int i = sira(alan);
    if (i < 0 || i >= MetinSayisi)
        return;
    const QByteArray yeni = metin.toUtf8();
    const QByteArray eski = blok_; // the views below point into it
    Metinler metinler;
    for (int k = 0; k < MetinSayisi; ++k)
        metinler[size_t(k)] =
            k == i ? QByteArrayView(yeni) : utf8(TopAlani(int(TopAlani::Barkod) + k));
    setMetinler(metinler);
}
