#pragma once

#include <QDialog>

class QLabel;

// The delete confirmation: two lines set by the caller, "&Sil" and "&Kapat".
// The answer goes to the flag the caller passes (the context's Onay), which is
// false unless "&Sil" was chosen.
class TForm_Dikkat : public QDialog {
    Q_OBJECT
public:
    TForm_Dikkat(const QString& satir1, const QString& satir2, bool& onay,
                 QWidget* parent = nullptr);

private:
    bool& onay_;
};
