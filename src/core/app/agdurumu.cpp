#include "agdurumu.h"

#include <QNetworkInformation>

bool AgDurumu::internetVar() {
    if (!QNetworkInformation::instance() &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    const auto* bilgi = QNetworkInformation::instance();
    if (!bilgi)
        return true;
    switch (bilgi->reachability()) {
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false;
    default:
        return true;
    }
}
