#pragma once

#include "veripaketi.h"

#include <QHash>
#include <QXmlStreamReader>

// Parses one data packet. Refuses any DTD (so no entity is ever declared or
// resolved), values longer than their field's width and unknown roots.
class VeriPaketiOkuyucu {
public:
    explicit VeriPaketiOkuyucu(const QByteArray& veri);

    VeriPaketi oku();

private:
    void kokuOku();
    void metaVeriOku();
    void alanlariOku();
    void satirlariOku();
    void satirOku();
    void alanOku();
    // Moves to the next child of the current element; false at its end.
    bool altEleman();
    // Skips the rest of the current element.
    void atla();
    void ilerle();
    [[noreturn]] void hata(const QString& neden) const;

    QByteArray veri_;
    QXmlStreamReader x_;
    VeriPaketi paket_;
    QHash<QString, int> alanlar_; // field name -> position
    bool satirVerisiVar_ = false;
};
