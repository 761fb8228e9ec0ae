#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The help window: one non-modal window, reused for every help request.
class YardimPenceresi : public QWidget {
    Q_OBJECT
public:
    // The open help window, created on first use. With a parent window it
    // belongs to that window, so a modal screen does not block it.
    static YardimPenceresi* al(QWidget* ustPencere);
    static YardimPenceresi* acik();

    void sayfaGoster(const QString& dosya);
    QUrl sayfa() const;

private:
    explicit YardimPenceresi(QWidget* parent);

    QTextBrowser* tarayici_ = nullptr;
};
