#pragma once

#include <QApplication>

struct UygulamaBaglami;

// The application object. Every exception that reaches the event loop ends
// here: it is handled without a box and the program goes on.
class Uygulama : public QApplication {
    Q_OBJECT
public:
    Uygulama(int& argc, char** argv);

    void setBaglam(const UygulamaBaglami* baglam) { baglam_ = baglam; }
    bool notify(QObject* alici, QEvent* olay) override;

private:
    const UygulamaBaglami* baglam_ = nullptr;
};
