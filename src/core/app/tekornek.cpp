#include "tekornek.h"

#include <QDir>

TekOrnek::TekOrnek(const QString& programAdi)
    : yol_(QDir::tempPath() + u'/' + programAdi + QStringLiteral(".lock")), kilit_(yol_) {}

bool TekOrnek::al() {
    return kilit_.tryLock(0);
}
