#pragma once
// A program folder with its open SQLite file, for the tests of the daily
// backups and their restore (core and screen).
#include "core/app/gunlukyedek.h"
#include "core/config/uygulamabaglami.h"
#include "core/db/veritabani.h"
#include "testortam.h"

#include <QDate>
#include <QSqlQuery>
#include <gtest/gtest.h>

class YedekOrtami : public ::testing::Test {
protected:
    void SetUp() override {
        baglam.programKlasoru = klasor.yol();
        baglam.programAdi = "KuponTakip";
        baglam.veritabaniKlasoru = klasor.yol();
        ASSERT_TRUE(vt.sqliteAc(baglam.veritabaniDosyasi()));
        baglam.veritabani = &vt;
    }
    void sevkEkle(int ilk, int son) {
        for (int no = ilk; no <= son; ++no)
            vt.calistir("INSERT INTO Sevk(SevkNo, Firma) VALUES (?, 'ACME')", {no});
    }
    // The daily copy of the day, as the program makes it.
    QString yedekAl(const QDate& gun) {
        EXPECT_TRUE(GunlukYedek::yap(baglam, vt, gun));
        return baglam.klasorler().yedekKlasoru(gun) + "/KuponTakip.db";
    }
    qint64 sevkSayisi() {
        QSqlQuery q = vt.calistir("SELECT count(*) FROM Sevk");
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    TestProgramKlasoru klasor;
    UygulamaBaglami baglam;
    Veritabani vt;
};
