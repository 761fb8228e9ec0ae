// The sound picker offscreen on a program folder of its own.
#include "core/admin/wavbasligi.h"
#include "modalpencere.h"
#include "testortam.h"
#include "ui/admin/seskaydedici.h"
#include "ui/admin/sessecimpenceresi.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList ogeler(const QListWidget* liste) {
    QStringList l;
    for (int i = 0; i < liste->count(); ++i)
        l << liste->item(i)->text();
    return l;
}

class SesFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(klasor.yol()).mkpath("SOUND/alt"));
        for (const char* ad : {"SOUND/a.wav", "SOUND/B.WAV", "SOUND/not.txt", "SOUND/alt/c.wav"})
            DosyaYazTest(klasor.dosya(ad), "RIFF");
        ses = QDir::cleanPath(klasor.dosya("SOUND"));
    }

    TestProgramKlasoru klasor;
    QString ses;
};

TEST_F(SesFormTest, OpensOnTheSoundFolderWithItsWaveFilesOnly) {
    SesSecimPenceresi form(klasor.yol());
    EXPECT_EQ(form.windowTitle(), "Ses Browser");
    auto* dizin = form.findChild<QLineEdit*>("edtDizin");
    EXPECT_EQ(QDir::fromNativeSeparators(dizin->text()), ses);
    EXPECT_EQ(dizin->cursorPosition(), dizin->text().size());
    EXPECT_EQ(ogeler(form.findChild<QListWidget*>("lstDosya")), (QStringList{"a.wav", "B.WAV"}));
    EXPECT_EQ(ogeler(form.findChild<QListWidget*>("lstKlasor")), (QStringList{"..", "alt"}));
    EXPECT_TRUE(form.secilenDosya().isEmpty());
}

TEST_F(SesFormTest, TypedFolderMovesTheListsOnlyWhenItExists) {
    SesSecimPenceresi form(klasor.yol());
    auto* dizin = form.findChild<QLineEdit*>("edtDizin");
    auto* dosyalar = form.findChild<QListWidget*>("lstDosya");

    dizin->setFocus();
    dizin->selectAll();
    QTest::keyClicks(dizin, ses + "/yok");
    EXPECT_EQ(form.klasor(), ses);
    EXPECT_EQ(ogeler(dosyalar), (QStringList{"a.wav", "B.WAV"}));

    dizin->selectAll();
    QTest::keyClicks(dizin, ses + "/alt");
    EXPECT_EQ(form.klasor(), ses + "/alt");
    EXPECT_EQ(ogeler(dosyalar), QStringList{"c.wav"});
    // No echo into the box while the operator types.
    EXPECT_EQ(dizin->text(), ses + "/alt");

    // Choosing ".." in the folder list moves up and shows the folder in the box.
    auto* klasorler = form.findChild<QListWidget*>("lstKlasor");
    emit klasorler->itemClicked(klasorler->item(0));
    EXPECT_EQ(form.klasor(), ses);
    EXPECT_EQ(QDir::fromNativeSeparators(dizin->text()), ses);
}

TEST_F(SesFormTest, PlaysOnEnterSpaceAndClickOnlyWithASelectedFile) {
    SesSecimPenceresi form(klasor.yol());
    form.show();
    auto* dosyalar = form.findChild<QListWidget*>("lstDosya");
    QSignalSpy calinan(&form, &SesSecimPenceresi::calmaBasladi);
    QSignalSpy duran(&form, &SesSecimPenceresi::calmaDurdu);

    dosyalar->setFocus();
    QTest::keyClick(dosyalar, Qt::Key_Return);
    QTest::keyClick(dosyalar, Qt::Key_Space);
    EXPECT_EQ(calinan.count(), 0);

    dosyalar->setCurrentRow(1);
    QTest::keyClick(dosyalar, Qt::Key_Return);
    QTest::keyClick(dosyalar, Qt::Key_Space);
    emit dosyalar->itemClicked(dosyalar->item(1));
    ASSERT_EQ(calinan.count(), 3);
    EXPECT_EQ(calinan.at(0).at(0).toString(), ses + "/B.WAV");

    // A file removed behind the list's back plays nothing.
    ASSERT_TRUE(QFile::remove(ses + "/a.wav"));
    dosyalar->setCurrentRow(0);
    QTest::keyClick(dosyalar, Qt::Key_Return);
    EXPECT_EQ(calinan.count(), 3);

    QTest::keyClick(dosyalar, Qt::Key_Escape);
    EXPECT_GE(duran.count(), 1);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SesFormTest, AnswerIsTheSelectedFileOrNothing) {
    QString secilen = "degismedi";
    ASSERT_TRUE(ModalPencereIle([&] { secilen = SesSecimPenceresi::sec(klasor.yol()); },
                                [](QWidget* w) { static_cast<SesSecimPenceresi*>(w)->close(); },
                                "SesSecimPenceresi"));
    EXPECT_TRUE(secilen.isEmpty());

    ASSERT_TRUE(ModalPencereIle([&] { secilen = SesSecimPenceresi::sec(klasor.yol()); },
                                [](QWidget* w) {
                                    auto* k = w->findChild<QListWidget*>("lstKlasor");
                                    emit k->itemClicked(k->item(1));
                                    w->findChild<QListWidget*>("lstDosya")->setCurrentRow(0);
                                    w->close();
                                },
                                "SesSecimPenceresi"));
    EXPECT_EQ(secilen, ses + "/alt/c.wav");
}

} // namespace

namespace {

// One second from the default input, read back as the format asked for.
TEST(SesKaydedici, OneSecondRecordingIsA16Bit44kStereoWave) {
    if (!SesKaydedici::girisVar())
        GTEST_SKIP() << "this machine has no audio input: recording not tested";
    TestProgramKlasoru klasor;
    const QString dosya = klasor.dosya("kayit.wav");
    SesKaydedici k;
    QString hata;
    ASSERT_TRUE(k.baslat(dosya, &hata)) << hata.toStdString();
    const qint64 birSaniye = 44100 * 4;
    EXPECT_TRUE(QTest::qWaitFor([&] { return k.yazilan() >= birSaniye; }, 10000));
    ASSERT_TRUE(k.durdur());
    const QByteArray icerik = DosyaIcerigi(dosya);
    const auto b = WavBasligi::oku(icerik);
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->tur, 1);
    EXPECT_EQ(b->bicim.ornekHizi, 44100);
    EXPECT_EQ(b->bicim.kanal, 2);
    EXPECT_EQ(b->bicim.bit, 16);
    EXPECT_GE(b->veriBoyu, quint32(birSaniye));
    EXPECT_EQ(qint64(b->veriBoyu) + WavBasligi::Boyut, icerik.size());
}

} // namespace
