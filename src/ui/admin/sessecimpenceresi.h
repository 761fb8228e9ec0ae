#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSoundEffect;

// "Ses Browser": browses the folders for a WAVE file and plays it before it
// becomes one of the signal sounds. There is no OK: the file selected when the
// window closes is the answer.
class SesSecimPenceresi : public QDialog {
    Q_OBJECT
public:
    // Opens on <programKlasoru>/SOUND (the program folder when that is missing).
    explicit SesSecimPenceresi(const QString& programKlasoru, QWidget* parent = nullptr);

    // Opens modally; the chosen file's full path, empty when none was selected.
    static QString sec(const QString& programKlasoru, QWidget* parent = nullptr);

    // The folder the lists show.
    const QString& klasor() const { return klasor_; }
    // Full path of the selected file; empty without a selection.
    QString secilenDosya() const;

signals:
    // A file was started (also on a machine without a sound device).
    void calmaBasladi(const QString& yol);
    void calmaDurdu();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void klasoreGit(const QString& klasor);
    void dizinYazildi(const QString& metin);
    void klasorSecildi(QListWidgetItem* oge);
    void surucuSecildi(int sira);
    void cal();
    void durdur();

    QString klasor_;
    QLineEdit* dizin_;
    QComboBox* surucu_;
    QListWidget* klasorler_;
    QListWidget* dosyalar_;
    QSoundEffect* efekt_;
};
