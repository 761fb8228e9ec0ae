#pragma once

#include "core/db/veritabani.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

// A fresh, empty program folder for one test: KUPONTAKIP_DIR points at it for
// the lifetime of the object and is restored afterwards.
class TestProgramKlasoru {
public:
    TestProgramKlasoru();
    ~TestProgramKlasoru();
    TestProgramKlasoru(const TestProgramKlasoru&) = delete;
    TestProgramKlasoru& operator=(const TestProgramKlasoru&) = delete;

    QString yol() const { return dizin_.path(); }
    QString dosya(const QString& goreli) const { return dizin_.filePath(goreli); }

private:
    QTemporaryDir dizin_;
    QByteArray oncekiDeger_;
    bool oncekiVardi_;
};

// The folder ctest names in KT_TEST_BIN_DIR, where the built programs are;
// empty when the test executable was started by hand.
QString DerlenmisProgramKlasoru();
// Why a test that starts a built program skips when that folder is not known.
inline constexpr char kProgramKlasoruYok[] =
    "KT_TEST_BIN_DIR is not set: run this test through ctest, or set it to the build's bin folder";

// How long a test watches for something that must not happen (a second print
// job, an extra byte, a port that must stay shut). What must happen is waited
// on with a deadline instead.
inline constexpr int kYoklukSuresiMs = 500;

// Delivers what waits for the event loop, kt::Bildirim's queued notices among it.
void KuyruktakileriTeslimEt();

QByteArray DosyaIcerigi(const QString& yol);
void DosyaYazTest(const QString& yol, const QByteArray& icerik);
// The first value of a statement on an SQLite file, read on a read-only
// connection of its own beside the program's (which would add its indexes to
// a copy); empty when the file or the statement gives none.
QString SqliteIlkDeger(const QString& dosya, const QString& sql);

// The database tests of every dialect from one table of cases:
// INSTANTIATE_TEST_SUITE_P(, SomeTest, TumLehceler(), LehceAdi());
inline auto TumLehceler() {
    return ::testing::Values(Veritabani::Lehce::SQLite, Veritabani::Lehce::SqlServer,
                             Veritabani::Lehce::PostgreSql);
}
struct LehceAdi {
    std::string operator()(const ::testing::TestParamInfo<Veritabani::Lehce>& p) const;
};
// Opens vt for a database test in the dialect: a fresh SQLite file in the
// program folder, or the run's database on a server (emptied on PostgreSQL
// unless yeniden: the test opens again what it wrote). Skips the test when
// that server is not named; fails it when it cannot be opened. Call it from
// SetUp, or check IsSkipped() after it.
void TestVeritabaniAc(Veritabani& vt, Veritabani::Lehce lehce, const TestProgramKlasoru& klasor,
                      bool yeniden = false);
// The environment of a helper process that stands for a station of the same
// database (surecortami.h): on PostgreSQL it names the run's database.
void SurecOrtaminaEkle(QProcessEnvironment& ortam, Veritabani::Lehce lehce);
