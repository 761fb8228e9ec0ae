#pragma once

#include <QString>

class Veritabani;

// What taking one shipped roll back into stock did.
struct TopIadeSonucu {
    // The roll, as it was in the shipment.
    QString barkod;
    QString metraj;
    QString kupon;
    QString firma;
    // The ledger credit: coupons × the shipment's unit price; 0 when the
    // shipment never debited the customer (no ledger row to take the price from).
    double alacak = 0;
    bool cariYazildi = false;
};

// "Stoğa Geri Al": a shipped roll goes back into stock. In one write
// transaction the roll leaves its shipment, returns to Stok with the values
// the shipment kept of it (barcode, metres, weight, pattern fields, the
// shipment's customer) and what the production log kept (roll number,
// machine, pattern code, label fields, user, date and time; a roll recorded
// before the log gets its machine from a unique-mode barcode), the shipment's
// header totals are counted again from its remaining rolls and the customer
// is credited the roll's coupons at the shipment's unit price.
class TopIadesi {
public:
    // A refusal the operator can act on; nothing was changed.
    struct Ret {
        QString metin;
    };

    explicit TopIadesi(const Veritabani& vt) : vt_(vt) {}

    // tekilBarkod: the station numbers in unique mode, so the barcode starts
    // with the machine number. Throws Ret, or VeritabaniHatasi when the
    // database refuses (rolled back).
    TopIadeSonucu stogaGeriAl(const QString& sevkNo, const QString& barkod,
                              const QString& kullanici, bool tekilBarkod) const;

    // The machine number a unique-mode barcode starts with (the digits before
    // its ten time digits); 0 when the barcode is not of that form.
    static int MakinaNo(const QString& barkod);

private:
    const Veritabani& vt_;
};
