#pragma once

#include "core/admin/kullanicideposu.h"

#include <QDialog>
#include <optional>

class QCheckBox;

// "Yetki Değışımı .": the five rights of the user named in its label. Stays
// open while no right is ticked; hands the rights back after "Kayıt", and the
// caller stores them.
class YetkiDegisimPenceresi : public QDialog {
    Q_OBJECT
public:
    struct Girdi {
        QString ad;
        Yetkiler yetkiler{}; // as stored, ticked when the dialog opens
    };

    explicit YetkiDegisimPenceresi(const Girdi& girdi, QWidget* parent = nullptr);

    // Opens modally; the chosen rights, nothing after "Vazgeç".
    static std::optional<Yetkiler> sor(const Girdi& girdi, QWidget* parent = nullptr);
    std::optional<Yetkiler> sonuc() const;

private:
    Yetkiler secilen() const;
    void kayit();

    std::array<QCheckBox*, 5> kutular_{};
};
