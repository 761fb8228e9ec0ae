#include "yerelsmtp.h"

#include "pythonokuyucu.h"

#include <QDir>
#include <QTcpServer>
#include <QTest>

namespace {

// Stores each message as <n>.eml with its envelope in <n>.json; "HAZIR" once
// listening; stops when its standard input closes.
const char* const SunucuBetigi = R"(
import json, os, sys
from aiosmtpd.controller import Controller
out, port = sys.argv[1], int(sys.argv[2])
class Handler:
    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(out) if f.endswith(".eml")])
        with open(os.path.join(out, "%d.json" % n), "w") as f:
            json.dump({"from": envelope.mail_from, "rcpt": envelope.rcpt_tos}, f)
        with open(os.path.join(out, "%d.eml.tmp" % n), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        os.rename(os.path.join(out, "%d.eml.tmp" % n), os.path.join(out, "%d.eml" % n))
        return "250 OK"
c = Controller(Handler(), hostname="127.0.0.1", port=port)
c.start()
print("HAZIR", flush=True)
sys.stdin.read()
c.stop()
)";

const char* const OkumaBetigi = R"(
import base64, email, json, sys
from email import policy
eml = sys.argv[1]
msg = email.message_from_bytes(open(eml, "rb").read(), policy=policy.default)
zarf = json.load(open(eml[:-4] + ".json"))
out = {"from": zarf["from"], "rcpt": zarf["rcpt"], "subject": str(msg["subject"]),
       "to": str(msg["to"]), "cc": str(msg["cc"] or ""), "body": "", "ekler": []}
for part in msg.walk():
    if part.is_multipart():
        continue
    if part.get_filename():
        out["ekler"].append({"ad": part.get_filename(),
                             "veri": base64.b64encode(part.get_payload(decode=True)).decode()})
    elif part.get_content_type() == "text/plain":
        out["body"] = part.get_content()
print(json.dumps(out))
)";

} // namespace

YerelSmtp::YerelSmtp() = default;

YerelSmtp::~YerelSmtp() {
    if (surec_.state() != QProcess::NotRunning) {
        surec_.closeWriteChannel();
        if (!surec_.waitForFinished(5000)) {
            surec_.kill();
            surec_.waitForFinished(5000);
        }
    }
}

bool YerelSmtp::baslat(QString& hata) {
    const QString python = PythonOkuyucu::yorumlayici(QStringLiteral("aiosmtpd"));
    if (python.isEmpty()) {
        hata = QStringLiteral("no python3 imports aiosmtpd (tools/setup.sh installs it)");
        return false;
    }
    // A free port of the loopback address, handed to the server.
    QTcpServer bos;
    if (!bos.listen(QHostAddress::LocalHost)) {
        hata = bos.errorString();
        return false;
    }
    port_ = bos.serverPort();
    bos.close();
    surec_.start(python,
                 {QStringLiteral("-c"), SunucuBetigi, klasor_.path(), QString::number(port_)});
    if (!QTest::qWaitFor(
            [&] { return surec_.canReadLine() || surec_.state() == QProcess::NotRunning; },
            20000) ||
        !surec_.readLine().startsWith("HAZIR")) {
        hata = QStringLiteral("the SMTP server did not start: ") +
               QString::fromUtf8(surec_.readAllStandardError());
        return false;
    }
    return true;
}

int YerelSmtp::mesajSayisi() const {
    return int(QDir(klasor_.path()).entryList({QStringLiteral("*.eml")}, QDir::Files).size());
}

QJsonObject YerelSmtp::mesaj(int n, QString& hata) const {
    const auto okunan = PythonOkuyucu::oku(
        OkumaBetigi, QDir(klasor_.path()).filePath(QStringLiteral("%1.eml").arg(n)),
        QStringLiteral("email"), hata);
    return okunan.value_or(QJsonObject());
}
