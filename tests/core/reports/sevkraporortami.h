#pragma once

#include "core/db/veritabani.h"
#include "testortam.h"

#include <QDate>
#include <gtest/gtest.h>

// A real database with shipments as the shipment save leaves them: the
// header, its rolls, the ledger debit, and rolls still in stock. A local
// SQLite file unless a test of SevkRaporLehce names the dialect.
class SevkRaporOrtami : public ::testing::Test {
protected:
    virtual Veritabani::Lehce lehce() const { return Veritabani::Lehce::SQLite; }
    void SetUp() override { TestVeritabaniAc(vt, lehce(), klasor); }

    void sevk(int no, const QString& firma, const QDate& tarih, double metraj = 100.5,
              double kg = 20.25, int topSayi = 2, int kupon = 3) {
        vt.calistir("Insert into Sevk(Firma,SevkNo,TopSayi,Kupon,Metraj,Kg,Kim,Tarih,Saat) "
                    "Values(?,?,?,?,?,?,?,?,?)",
                    {firma, no, topSayi, kupon, metraj, kg, "Ali", tarih.toString("yyyy-MM-dd"),
                     "10:15:00"});
    }
    void top(int sevkNo, int sira, const QString& barkod, double metraj, int kupon,
             const QString& desen, const QString& varyant, double kg = 1.5) {
        vt.calistir("Insert into DetaySevk(No,SevkNo,Metraj,Kg,Kupon,Barkod,Data1,Data2) "
                    "Values(?,?,?,?,?,?,?,?)",
                    {sira, sevkNo, metraj, kg, kupon, barkod, desen, varyant});
    }
    void cari(int sevkNo, const QString& firma, double tutar) {
        vt.calistir("Insert into MCari(FirmaAd,SevkNo,Kupon,BirimFiyat,Tutar,TopSayi) "
                    "Values(?,?,?,?,?,?)",
                    {firma, sevkNo, 3, 10, tutar, 2});
    }
    void stok(const QString& barkod) {
        vt.calistir("INSERT INTO Stok (Barkod,TopNo,Metraj,Kg,Musteri,Tarih) VALUES (?,?,?,?,?,?)",
                    {barkod, "1", 10, 1, "X", "2024-03-05"});
    }
    void musteri(const QString& ad, const QString& adres, const QString& mail) {
        vt.calistir("Insert into Musteri(Ad,Adres,Vd,BirimFiyat) Values(?,?,?,?)",
                    {ad, adres, mail, 10});
    }
    qint64 sayi(const QString& sql) {
        QSqlQuery q = vt.calistir(sql);
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // n shipments, numbered 1..n, spread over the days before today.
    void cokSevk(int n) {
        QSqlDatabase db = vt.baglanti();
        db.transaction();
        for (int i = 1; i <= n; ++i)
            sevk(i, QStringLiteral("F%1").arg(i), QDate::currentDate().addDays(-(i % 30) - 1));
        db.commit();
    }

    TestProgramKlasoru klasor;
    Veritabani vt;
};

// The same statements in every dialect: INSTANTIATE_TEST_SUITE_P(, X, TumLehceler(), LehceAdi())
// for a fixture X derived from this one.
template <class Ortam = SevkRaporOrtami>
class SevkRaporLehce : public Ortam, public ::testing::WithParamInterface<Veritabani::Lehce> {
protected:
    Veritabani::Lehce lehce() const override { return this->GetParam(); }
};
