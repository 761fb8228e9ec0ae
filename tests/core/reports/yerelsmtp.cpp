#include "yerelsmtp.h"

#include "pythonokuyucu.h"

#include <QDir>
#include <QTcpServer>
#include <QTest>

namespace {

// Stores each message as <n>.eml with its envelope in <n>.json; "HAZIR" once
// listening; stops when its standard input closes. With a certificate and key
// it offers STARTTLS (required before mail) and AUTH.
const char* const SunucuBetigi = R"(
import json, os, ssl, sys
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult
out, port = sys.argv[1], int(sys.argv[2])
secenek = {}
if len(sys.argv) > 3:
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(sys.argv[3], sys.argv[4])
    def auth(server, session, envelope, mechanism, data):
        ok = data.login == b"sevk" and data.password == b"gizli"
        return AuthResult(success=ok, handled=False, auth_data=data)
    secenek = dict(tls_context=ctx, require_starttls=True, authenticator=auth,
                   auth_require_tls=True)
class Handler:
    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(out) if f.endswith(".eml")])
        with open(os.path.join(out, "%d.json" % n), "w") as f:
            json.dump({"from": envelope.mail_from, "rcpt": envelope.rcpt_tos,
                       "tls": bool(session.ssl),
                       "login": (session.auth_data.login.decode() if session.auth_data else "")}, f)
        with open(os.path.join(out, "%d.eml.tmp" % n), "wb") as f:
            f.write(envelope.original_content or envelope.content)
        os.rename(os.path.join(out, "%d.eml.tmp" % n), os.path.join(out, "%d.eml" % n))
        return "250 OK"
c = Controller(Handler(), hostname="127.0.0.1", port=port, **secenek)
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
out = {"from": zarf["from"], "rcpt": zarf["rcpt"], "tls": zarf["tls"], "login": zarf["login"],
       "subject": str(msg["subject"]),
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

QString YerelSmtp::sertifika() const {
    return klasor_.filePath(QStringLiteral("sertifika.pem"));
}

bool YerelSmtp::baslat(QString& hata, bool guvenli) {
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
    QStringList argumanlar{QStringLiteral("-c"), SunucuBetigi, klasor_.path(),
                           QString::number(port_)};
    if (guvenli) {
        const QString anahtar = klasor_.filePath(QStringLiteral("anahtar.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                       "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       anahtar, "-out", sertifika()});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            hata = QStringLiteral("openssl could not make a certificate: ") +
                   QString::fromUtf8(openssl.readAllStandardError()) + openssl.errorString();
            return false;
        }
        argumanlar << sertifika() << anahtar;
    }
    surec_.start(python, argumanlar);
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
