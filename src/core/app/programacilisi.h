#pragma once

#include "baslangic.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "veritabaniacici.h"

#include <QDate>
#include <QString>
#include <functional>

// The start-up before the login window: the context from the program folder
// and its settings, the database the settings name and, once that is open,
// the daily backup. It holds the context and the database for the whole run;
// the window receives both and shows what came of the start.
class ProgramAcilisi {
public:
    // The network folder's database file is missing: whether to create it.
    using OlusturmaSorusu = std::function<bool(const QString& soru)>;

    ProgramAcilisi() = default;
    ProgramAcilisi(const ProgramAcilisi&) = delete;
    ProgramAcilisi& operator=(const ProgramAcilisi&) = delete;

    void calistir(const QString& programKlasoru, const QString& programAdi, const QDate& bugun,
                  bool internetVar, const OlusturmaSorusu& olusturulsunMu);

    UygulamaBaglami& baglam() { return baglam_; }
    const Baslangic::Sonuc& baslangic() const { return baslangic_; }
    // The mode, the status panel's text and the message for the operator
    // (the question already asked).
    const VeritabaniAcici::Sonuc& veritabaniSonucu() const { return veritabaniSonucu_; }

private:
    void veritabaniniAc(const OlusturmaSorusu& olusturulsunMu);
    // The archive copies of shipment saves that died (Sevk/<n>.csv.yaziliyor)
    // and the kept files of stock transfers that died (Data/Stok_*.xml.yaziliyor).
    void arsivleriBitir();

    UygulamaBaglami baglam_;
    Veritabani veritabani_;
    Baslangic::Sonuc baslangic_;
    VeritabaniAcici::Sonuc veritabaniSonucu_;
};
