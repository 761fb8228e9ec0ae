/*
 * Builds a modal browser for WAVE sounds. klasoreGit alone changes the shown folder, refilling
 * both lists from klasor_, and the path box, the folder list and the drive box all route through
 * it. Clicking a file, or pressing Enter, Return or Space on the file list, plays it through one
 * QSoundEffect and emits calmaBasladi; calmaDurdu follows when playback stops. The answer is the
 * file selected at close, which sec reads after exec.
 */
#include "sessecimpenceresi.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaDevices>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSoundEffect>
#include <QUrl>

namespace {

QString ustKlasorOgesi() {
    return QStringLiteral("..");
}

} // namespace

SesSecimPenceresi::SesSecimPenceresi(const QString& programKlasoru, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TSesForm"));
    setWindowTitle(QStringLiteral("Ses Browser"));
    resize(460, 340);

    dizin_ = new QLineEdit(this);
    dizin_->setObjectName(QStringLiteral("edtDizin"));
    surucu_ = new QComboBox(this);
    surucu_->setObjectName(QStringLiteral("cmbSurucu"));
    for (const QFileInfo& kok : QDir::drives())
        surucu_->addItem(QDir::toNativeSeparators(kok.absolutePath()), kok.absolutePath());
    klasorler_ = new QListWidget(this);
    klasorler_->setObjectName(QStringLiteral("lstKlasor"));
    dosyalar_ = new QListWidget(this);
    dosyalar_->setObjectName(QStringLiteral("lstDosya"));
    // Lets eventFilter turn Enter, Return and Space on the file list into playback.
    dosyalar_->installEventFilter(this);
    auto* kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    kapat->setObjectName(QStringLiteral("btnKapat"));
    // Stops Enter typed in the path box from pressing Kapat and closing the window.
    kapat->setAutoDefault(false);
    efekt_ = new QSoundEffect(this);

    auto* izgara = new QGridLayout(this);
    izgara->addWidget(new QLabel(QStringLiteral("Dizin :"), this), 0, 0);
    izgara->addWidget(dizin_, 0, 1, 1, 2);
    izgara->addWidget(dosyalar_, 1, 0, 2, 2);
    izgara->addWidget(klasorler_, 1, 2);
    izgara->addWidget(surucu_, 2, 2);
    izgara->addWidget(kapat, 3, 2);

    connect(dizin_, &QLineEdit::textEdited, this, &SesSecimPenceresi::dizinYazildi);
    connect(klasorler_, &QListWidget::itemActivated, this, &SesSecimPenceresi::klasorSecildi);
    connect(klasorler_, &QListWidget::itemClicked, this, &SesSecimPenceresi::klasorSecildi);
    connect(surucu_, &QComboBox::activated, this, &SesSecimPenceresi::surucuSecildi);
    connect(dosyalar_, &QListWidget::itemClicked, this, &SesSecimPenceresi::cal);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    // Fires both when a sound ends by itself and when it is stopped.
    connect(efekt_, &QSoundEffect::playingChanged, this, [this] {
        if (!efekt_->isPlaying())
            emit calmaDurdu();
    });

    const QString sesKlasoru = QDir(programKlasoru).filePath(QStringLiteral("SOUND"));
    // Falls back to the program folder when SOUND is missing or is not a folder.
    klasoreGit(QFileInfo(sesKlasoru).isDir() ? sesKlasoru : programKlasoru);
    dizin_->setText(QDir::toNativeSeparators(klasor_));
    dizin_->setCursorPosition(dizin_->text().size());
    dizin_->setFocus();
}

QString SesSecimPenceresi::sec(const QString& programKlasoru, QWidget* parent) {
    SesSecimPenceresi form(programKlasoru, parent);
    // The result does not depend on how the window was closed.
    form.exec();
    return form.secilenDosya();
}

QString SesSecimPenceresi::secilenDosya() const {
    const QListWidgetItem* oge = dosyalar_->currentItem();
    // A list can keep a current item that is no longer selected; that counts as no choice.
    if (!oge || !oge->isSelected())
        return {};
    // The lists' folder, not the box: the box may hold a half-typed path.
    return QDir(klasor_).filePath(oge->text());
}

void SesSecimPenceresi::klasoreGit(const QString& klasor) {
    const QDir dizin(klasor);
    // Cleaning resolves the ".." that klasorSecildi joins on, so "/a/b/.." becomes "/a".
    klasor_ = QDir::cleanPath(dizin.absolutePath());
    klasorler_->clear();
    // A root gets no ".." entry, so the list cannot climb above it.
    if (!dizin.isRoot())
        klasorler_->addItem(ustKlasorOgesi());
    klasorler_->addItems(
        dizin.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    // Refilling drops the file selection, so secilenDosya returns empty until another file is
    // picked.
    dosyalar_->clear();
    // Sounds come from Windows installations too: "2.WAV" is as good as "2.wav".
    QDir wav(klasor_, QStringLiteral("*.wav"), QDir::Name | QDir::IgnoreCase,
             QDir::Files | QDir::Readable);
    dosyalar_->addItems(wav.entryList());
}

void SesSecimPenceresi::dizinYazildi(const QString& metin) {
    const QString yol = QDir::fromNativeSeparators(metin.trimmed());
    // Navigates as soon as the typed text names an existing folder. A partial path such as "C:/Wi"
    // leaves the lists unchanged, and the box is not rewritten, so typing carries on.
    if (!yol.isEmpty() && QFileInfo(yol).isDir())
        klasoreGit(yol);
}

void SesSecimPenceresi::klasorSecildi(QListWidgetItem* oge) {
    if (!oge)
        return;
    klasoreGit(QDir(klasor_).filePath(oge->text()));
    // Signals are blocked while the box text is replaced to match the new folder.
    const QSignalBlocker sessiz(dizin_);
    dizin_->setText(QDir::toNativeSeparators(klasor_));
}

void SesSecimPenceresi::surucuSecildi(int sira) {
    klasoreGit(surucu_->itemData(sira).toString());
    const QSignalBlocker sessiz(dizin_);
    dizin_->setText(QDir::toNativeSeparators(klasor_));
}

void SesSecimPenceresi::cal() {
    const QString yol = secilenDosya();
    // Ignores a selection whose file is gone since the list was read.
    if (yol.isEmpty() || !QFileInfo(yol).isFile())
        return;
    // Stops the previous sound first, so only one plays at a time.
    efekt_->stop();
    emit calmaBasladi(yol);
    // Without a sound device there is nothing to play on: silence, not an error.
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    efekt_->setSource(QUrl::fromLocalFile(yol));
    efekt_->play();
}

void SesSecimPenceresi::durdur() {
    efekt_->stop();
    emit calmaDurdu();
}

bool SesSecimPenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == dosyalar_ && olay->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Space) {
            cal();
            // Consumed so the list does not also act on the key.
            return true;
        }
    }
    return QDialog::eventFilter(nesne, olay);
}

void SesSecimPenceresi::keyPressEvent(QKeyEvent* olay) {
    // Escape silences the sound; the window closes with its button only.
    if (olay->key() == Qt::Key_Escape) {
        durdur();
        return;
    }
    QDialog::keyPressEvent(olay);
}
