#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// "ANA SIFRE": asks for the administrator code before a reset. Hands the typed
// code back; the caller checks it against [Yonetim] YoneticiKod.
class AnaSifrePenceresi : public QDialog {
    Q_OBJECT
public:
    explicit AnaSifrePenceresi(QWidget* parent = nullptr);

    // Opens modally; the typed code, nothing when the window was closed.
    static std::optional<QString> sor(QWidget* parent = nullptr);
    std::optional<QString> sonuc() const;
    // The usual question: whether the typed code matches the stored hash (an
    // empty hash, no code set, matches nothing).
    static bool onaylandi(const QString& yoneticiOzeti, QWidget* parent = nullptr);

private:
    QLineEdit* sifre_;
};
