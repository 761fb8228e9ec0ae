#pragma once

#include <QWidget>

class QRadioButton;

// A setting's two exclusive choices in one row: the first means on.
class IkiSecenek : public QWidget {
    Q_OBJECT
public:
    IkiSecenek(const QString& acikYazi, const QString& kapaliYazi, const QString& ad,
               QWidget* parent = nullptr);

    bool acik() const;
    void setAcik(bool acik);
    QRadioButton* acikDugmesi() const { return acik_; }
    QRadioButton* kapaliDugmesi() const { return kapali_; }

signals:
    void degisti(bool acik);

private:
    QRadioButton* acik_;
    QRadioButton* kapali_;
};
