// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefixture.h"
#include "liveoutput.h"
#include "liveserver.h"
#include "remoteclient.h"
#include "remotecontrol.h"
#include "remotetoken.h"
#include "settingvariables.h"
#include "testmain.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QWebSocket>

namespace {

// A board served on a free loopback port with a feed folder, remote control on (or off), and
// its token file in a folder of its own.
struct RemoteBoard
{
    QTemporaryDir tmp;
    GameFixture f;
    LiveOutput* out = nullptr;
    QByteArray token;

    explicit RemoteBoard(bool remoteOn = true)
    {
        LiveOutput::Options o;
        o.port = 0;
        o.feedFolder = tmp.filePath(QStringLiteral("feed"));
        o.remoteControl = remoteOn;
        o.tokenFile = tmp.filePath(QStringLiteral("config/remote-token"));
        out = LiveOutput::start(&f.g(), o);
        token = RemoteToken::obtain(nullptr, nullptr, o.tokenFile)->text();
    }
    quint16 port() const { return out->server->port(); }
    RemoteReply send(const QByteArray& body) { return postCommand(port(), body, token); }
    QJsonObject state() const { return QJsonDocument::fromJson(out->sampler.json()).object(); }
    const GameEvent& last() { return f.g().record().events().back(); }
    size_t recorded() { return f.g().record().events().size(); }
};

// A value in the state by its path, "home.penalties.1.player", as text.
QString valueAt(const QJsonObject& state, const QString& path)
{
    QJsonValue v = state;
    for (const QString& step : path.split('.')) {
        bool index = false;
        const int i = step.toInt(&index);
        v = index ? v.toArray().at(i) : v.toObject().value(step);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble())
        return QString::number(v.toDouble());
    if (v.isNull())
        return QStringLiteral("null");
    return v.toString();
}

// A WebSocket client of /live, keeping every message it is sent.
struct LiveClient : QWebSocket
{
    QSignalSpy messages{this, &QWebSocket::textMessageReceived};
    explicit LiveClient(quint16 port)
    {
        open(QUrl(QStringLiteral("ws://127.0.0.1:%1/live").arg(port)));
        [[maybe_unused]] const bool first = QTest::qWaitFor([&] { return !messages.isEmpty(); });
    }
    // Sends a message and waits for the answer to it.
    QJsonObject ask(const QByteArray& message)
    {
        const qsizetype before = messages.size();
        sendTextMessage(QString::fromUtf8(message));
        QJsonObject reply;
        [[maybe_unused]] const bool answered = QTest::qWaitFor([&] {
            for (qsizetype i = before; i < messages.size(); ++i) {
                const QJsonObject m =
                    QJsonDocument::fromJson(messages[i][0].toString().toUtf8()).object();
                if (m.contains(QLatin1String("reply"))) {
                    reply = m[QLatin1String("reply")].toObject();
                    return true;
                }
            }
            return false;
        });
        return reply;
    }
};

// JSON written with single quotes, which are double quotes in the JSON.
QByteArray js(const char* text)
{
    return QByteArray(text).replace('\'', '"');
}

QByteArray pngOf(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

// The remote control over loopback: every command, every refusal, the limits, the record and
// the WebSocket.
class TestRemoteControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Settings = SettingVariables(); }

    // Each command with its token: 200 and the new state, the same as /state.json then; the
    // record's entry names the client's address and the token's first four characters.
    void eachCommand_data()
    {
        QTest::addColumn<QByteArrayList>("before");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("check"); // a value of the state after it, "path=value"
        QTest::addColumn<QString>("entry"); // the record's new entry; "" for none
        const auto row = [](const char* name, const QByteArrayList& before,
                            const QByteArray& command, const char* check, const char* entry) {
            QTest::newRow(name) << before << command << QString(check) << QString(entry);
        };
        const QByteArray goal = js("{'command': 'goal', 'team': 'home'}");
        const QByteArray penalty = js("{'command': 'setPenalty', 'team': 'visitor', 'slot': 2, "
                                      "'player': 17, 'time': '2:00'}");
        const QByteArray waiting =
            js("{'command': 'addWaiting', 'team': 'home', 'player': 4, 'time': '5:00'}");
        row("startStop", {}, js("{'command': 'startStop'}"), "clock.running=true", "clockStarted");
        row("gameClockAlone", {}, js("{'command': 'gameClockAlone'}"), "clock.running=true",
            "clockStarted");
        row("reset",
            {js("{'command': 'setClock', 'time': '5:00'}"), js("{'command': 'startStop'}")},
            js("{'command': 'reset'}"), "clock.running=false", "reset");
        row("clockSwitch", {}, js("{'command': 'clockSwitch'}"), "clock.running=false",
            "clockSwitched");
        row("setClock", {}, js("{'command': 'setClock', 'time': '12:34'}"), "clock.text=12:34",
            "clockSet");
        row("setClock, seconds", {}, js("{'command': 'setClock', 'time': 45.5}"), "clock.text=45.5",
            "clockSet");
        row("goal", {}, goal, "home.score=1", "goal");
        row("setScore", {}, js("{'command': 'setScore', 'team': 'visitor', 'score': 5}"),
            "visitor.score=5", "score");
        row("setScore blank", {}, js("{'command': 'setScore', 'team': 'visitor', 'score': null}"),
            "visitor.score=", "score");
        row("shot", {}, js("{'command': 'shot', 'team': 'visitor'}"), "visitor.shots=1", "shots");
        row("setShots", {}, js("{'command': 'setShots', 'team': 'home', 'shots': 12}"),
            "home.shots=12", "shots");
        row("setPeriod", {}, js("{'command': 'setPeriod', 'period': 2}"), "periodName=2nd",
            "period");
        row("setPenalty", {}, penalty, "visitor.penalties.1.player=17", "penaltySet");
        row("setPenalty gives a power play", {}, penalty, "powerPlay.team=home", "penaltySet");
        row("clearPenalty", {penalty},
            js("{'command': 'clearPenalty', 'team': 'visitor', 'slot': 2}"),
            "visitor.penalties.1.time=", "penaltyCleared");
        row("penaltyClock", {penalty},
            js("{'command': 'penaltyClock', 'team': 'visitor', 'slot': 2}"),
            "visitor.penalties.1.time=2:00", "clockStarted");
        row("addWaiting", {}, waiting, "home.waiting.0.time=5:00", "waitingAdded");
        row("removeWaiting", {waiting},
            js("{'command': 'removeWaiting', 'team': 'home', 'index': 0}"),
            "home.waiting.0.time=", "waitingRemoved");
        row("goalLamp", {}, js("{'command': 'goalLamp', 'lamp': 'visitor'}"),
            "visitor.goalLamp=true", "goalLamp");
        row("horn", {}, js("{'command': 'horn'}"), "soundPlaying=true", "horn");
        row("buzzer", {}, js("{'command': 'buzzer'}"), "soundPlaying=true", "buzzer");
        row("undo", {goal}, js("{'command': 'undo'}"), "home.score=0", "undo");
        row("redo", {goal, js("{'command': 'undo'}")}, js("{'command': 'redo'}"), "home.score=1",
            "redo");
        // Not a part of the game: the overlay goes, and the record stays as it was.
        row("overlay hidden", {}, js("{'command': 'overlay', 'visible': false}"),
            "overlay.visible=false", "");
        row("overlay shown", {js("{'command': 'overlay', 'visible': false}")},
            js("{'command': 'overlay', 'visible': true}"), "overlay.visible=true", "");
    }
    void eachCommand()
    {
        QFETCH(QByteArrayList, before);
        QFETCH(QByteArray, command);
        QFETCH(QString, check);
        QFETCH(QString, entry);
        RemoteBoard b;
        for (const QByteArray& c : before)
            QCOMPARE(b.send(c).status, 200);
        const size_t recorded = b.recorded();
        const RemoteReply r = b.send(command);
        QCOMPARE(r.status, 200);
        QVERIFY(r.head.contains("\r\ncontent-type: application/json"));
        const QJsonObject state = r.json();
        QCOMPARE(valueAt(state, check.section('=', 0, 0)), check.section('=', 1));
        // The answer is the state as the server and the feed publish it from then on.
        QCOMPARE(r.body, b.out->sampler.json());
        QCOMPARE(getPath(b.port(), "/state.json").body, r.body);
        if (entry.isEmpty()) {
            QCOMPARE(b.recorded(), recorded);
            return;
        }
        QVERIFY(b.recorded() > recorded);
        const GameEvent& e = b.last();
        QCOMPARE(QLatin1String(eventKindName(e.kind)), entry);
        QCOMPARE(e.source.kind, CommandSource::Kind::Remote);
        QCOMPARE(e.source.name,
                 QStringLiteral("127.0.0.1 ") + QString::fromLatin1(b.token.left(4)));
    }

    // Every refusal says why and changes nothing; only a wrong token is noted in the record.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("request"); // "" before the body: a POST with the token
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("recorded");
        const auto row = [](const char* name, const QByteArray& request, int status,
                            const char* says, bool recorded = false) {
            QTest::newRow(name) << request << status << QString(says) << recorded;
        };
        const QByteArray post = "POST /api/command HTTP/1.1\r\nHost: x\r\n";
        const QByteArray goal = js("{'command': 'goal', 'team': 'home'}");
        const auto length = [](const QByteArray& body) {
            return "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        };
        row("no token", post + length(goal) + "\r\n" + goal, 401, "Authorization: Bearer");
        row("not a bearer",
            post + "Authorization: Basic dXNlcjpwdw==\r\n" + length(goal) + "\r\n" + goal, 401,
            "Authorization: Bearer");
        row("empty bearer", post + "Authorization: Bearer \r\n" + length(goal) + "\r\n" + goal, 401,
            "Authorization: Bearer");
        row("wrong token",
            post + "Authorization: Bearer AAAAwrongwrongwrongwrongwrongwrongwrongwrong\r\n" +
                length(goal) + "\r\n" + goal,
            403, "wrong token", true);
        row("the token one character short", "TOKEN-1" + goal, 403, "wrong token", true);
        row("not JSON", QByteArray("{goal"), 400, "not JSON");
        row("an array", QByteArray("[1, 2]"), 400, "not a JSON object");
        row("empty", QByteArray(""), 400, "not JSON");
        row("unknown command", QByteArray(js("{'command': 'fight'}")), 400,
            "\"fight\" is not a command");
        row("no command", QByteArray(js("{'team': 'home'}")), 400, "no \"command\" named");
        row("extra argument", QByteArray(js("{'command': 'goal', 'team': 'home', 'player': 9}")),
            400, "goal takes no \"player\"");
        row("the token in the body", QByteArray(js("{'command': 'horn', 'token': 'x'}")), 400,
            "horn takes no \"token\"");
        row("argument missing", QByteArray(js("{'command': 'goal'}")), 400, "goal needs \"team\"");
        row("wrong team", QByteArray(js("{'command': 'goal', 'team': 'away'}")), 400,
            "a team is \"home\" or \"visitor\"");
        row("out of range", QByteArray(js("{'command': 'setScore', 'team': 'home', 'score': 250}")),
            400, "a score is 0 to 199");
        row("period out of range", QByteArray(js("{'command': 'setPeriod', 'period': 10}")), 400,
            "the period is 0 to 9");
        row("overlay without visible", QByteArray(js("{'command': 'overlay'}")), 400,
            "overlay needs \"visible\"");
        row("overlay, visible as text", QByteArray(js("{'command': 'overlay', 'visible': 'no'}")),
            400, "overlay needs \"visible\"");
        row("overlay, extra", QByteArray(js("{'command': 'overlay', 'visible': true, 'x': 1}")),
            400, "overlay takes no \"x\"");
        const QByteArray big = js("{'command': 'horn', 'x': '") + QByteArray(4100, 'x') + js("'}");
        row("over 4 KiB", "TOKEN" + big, 413, "");
        row("chunked", post + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 411, "");
        row("no length", post + "\r\n", 411, "");
        row("GET", QByteArray("GET /api/command HTTP/1.1\r\nHost: x\r\n\r\n"), 405, "");
        row("upgrade",
            QByteArray("GET /api/command HTTP/1.1\r\nUpgrade: websocket\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\n\r\n"),
            405, "");
    }
    void refusals()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        QFETCH(QString, says);
        QFETCH(bool, recorded);
        RemoteBoard b;
        const QByteArray stateBefore = b.out->sampler.json();
        const size_t entries = b.recorded();
        RemoteReply r;
        if (request.startsWith("TOKEN-1"))
            r = postCommand(b.port(), request.mid(7), b.token.chopped(1));
        else if (request.startsWith("TOKEN"))
            r = postCommand(b.port(), request.mid(5), b.token);
        else if (request.startsWith("POST") || request.startsWith("GET"))
            r = sendRaw(b.port(), request);
        else
            r = b.send(request);
        QCOMPARE(r.status, status);
        if (!says.isEmpty())
            QVERIFY2(r.error().contains(says), qPrintable(r.body));
        QVERIFY(status != 401 || r.head.contains("\r\nwww-authenticate: bearer"));
        QVERIFY(status != 405 || r.head.contains("\r\nallow: post"));
        b.out->sampler.sample();
        QCOMPARE(b.out->sampler.json(), stateBefore);
        QCOMPARE(b.recorded(), entries + (recorded ? 1 : 0));
        if (recorded) {
            const GameEvent& e = b.last();
            QCOMPARE(e.kind, EventKind::Refused);
            QCOMPARE(e.source.kind, CommandSource::Kind::Remote);
            QVERIFY2(e.source.name.startsWith(QLatin1String("127.0.0.1 ")),
                     qPrintable(e.source.name));
            QCOMPARE(e.text, QStringLiteral("goal: wrong token"));
        }
        // Reads need no token.
        QCOMPARE(getPath(b.port(), "/state.json").status, 200);
    }

    // With remote control off (no --remote-control, the setting off), every command is
    // refused with the way to turn it on, and reads are served as ever; the setting turns it
    // on while the program runs.
    void offUnlessTurnedOn()
    {
        RemoteBoard b(false);
        const QByteArray goal = js("{'command': 'goal', 'team': 'home'}");
        RemoteReply r = b.send(goal);
        QCOMPARE(r.status, 403);
        QVERIFY2(r.error().contains("--remote-control") &&
                     r.error().contains("Allow remote control"),
                 qPrintable(r.body));
        QCOMPARE(b.f.s().scoreOf(Team::Home), 0);
        QCOMPARE(getPath(b.port(), "/overlay.html").status, 200);
        LiveClient ws(b.port());
        QCOMPARE(ws.ask(goal)["status"].toInt(), 403);

        SettingVariables s = b.f.g().settings();
        s.AllowRemoteControl = true;
        b.f.g().setSettings(s);
        QCOMPARE(b.send(goal).status, 200);
        QCOMPARE(b.f.s().scoreOf(Team::Home), 1);
    }

    // At most 20 commands a second from one client: the next waits (429, Retry-After) and the
    // following second takes them again. Time is the test's own.
    void twentyCommandsASecond()
    {
        RemoteBoard b;
        const QByteArray shot = js("{'command': 'shot', 'team': 'home'}");
        for (int i = 0; i < CommandGate::MaxCommandsPerSecond; ++i)
            QCOMPARE(b.send(shot).status, 200);
        RemoteReply r = b.send(shot);
        QCOMPARE(r.status, 429);
        QVERIFY(r.head.contains("\r\nretry-after: 1"));
        // The WebSocket is the same client.
        LiveClient ws(b.port());
        const QByteArray horn = js("{'command': 'horn', 'token': '") + b.token + js("'}");
        QCOMPARE(ws.ask(horn)["status"].toInt(), 429);
        QCOMPARE(b.f.s().shotsOf(Team::Home), CommandGate::MaxCommandsPerSecond);
        b.f.time.advanceMs(999);
        QCOMPARE(b.send(shot).status, 429);
        b.f.time.advanceMs(1);
        QCOMPARE(b.send(shot).status, 200);
    }

    // Ten wrong tokens in a minute, each noted in the record; then the client gets 429 for a
    // minute, even with the right token.
    void wrongTokensLockTheClientOut()
    {
        RemoteBoard b;
        const QByteArray goal = js("{'command': 'goal', 'team': 'home'}");
        const QByteArray wrong = RemoteToken::generate();
        const size_t entries = b.recorded();
        for (int i = 0; i < CommandGate::MaxWrongTokensPerMinute; ++i) {
            if (i > 0)
                b.f.time.advanceMs(1000); // within the minute, and under 20 a second
            QCOMPARE(postCommand(b.port(), goal, wrong).status, 403);
        }
        QCOMPARE(b.recorded(), entries + CommandGate::MaxWrongTokensPerMinute);
        QCOMPARE(b.last().source.name,
                 QStringLiteral("127.0.0.1 ") + QString::fromLatin1(wrong.left(4)));
        RemoteReply r = b.send(goal);
        QCOMPARE(r.status, 429);
        QVERIFY2(r.error().contains("wrong tokens"), qPrintable(r.body));
        QCOMPARE(postCommand(b.port(), goal, wrong).status, 429);
        QCOMPARE(b.recorded(), entries + CommandGate::MaxWrongTokensPerMinute);
        b.f.time.advanceMs(CommandGate::LockoutMs - 1);
        QCOMPARE(b.send(goal).status, 429);
        b.f.time.advanceMs(1);
        QCOMPARE(b.send(goal).status, 200);
        QCOMPARE(b.f.s().scoreOf(Team::Home), 1);
    }

    // Spread out, wrong tokens never lock anyone out; nine in a minute do not either.
    void wrongTokensSpreadOut()
    {
        RemoteBoard b;
        const QByteArray horn = js("{'command': 'horn'}");
        for (int i = 0; i < 2 * CommandGate::MaxWrongTokensPerMinute; ++i) {
            QCOMPARE(postCommand(b.port(), horn, "nope").status, 403);
            b.f.time.advanceMs(7000); // ten of them take more than a minute
        }
        QCOMPARE(b.send(horn).status, 200);
    }

    // The limits count a client as the guard does; the record notes at most 30 wrong tokens a
    // minute from all of them together.
    void gateCountsClients()
    {
        FakeTime time;
        CommandGate gate;
        const QHostAddress a(QStringLiteral("192.0.2.1"));
        const QHostAddress sameNetwork(QStringLiteral("2001:db8::1"));
        const QHostAddress sameNetworkToo(QStringLiteral("2001:db8::2:3"));
        for (int i = 0; i < CommandGate::MaxCommandsPerSecond; ++i)
            QVERIFY(gate.admit(a));
        QVERIFY(!gate.admit(a));
        QVERIFY(gate.admit(QHostAddress(QStringLiteral("192.0.2.2"))));
        for (int i = 0; i < CommandGate::MaxCommandsPerSecond; ++i)
            QVERIFY(gate.admit(sameNetwork));
        QVERIFY(!gate.admit(sameNetworkToo));
        for (int i = 0; i < CommandGate::MaxWrongTokensPerMinute; ++i)
            gate.wrongToken(QHostAddress(QStringLiteral("192.0.2.9")));
        bool locked = false;
        qint64 retry = 0;
        QVERIFY(!gate.admit(QHostAddress(QStringLiteral("192.0.2.9")), &retry, &locked));
        QVERIFY(locked);
        QCOMPARE(retry, qint64(CommandGate::LockoutMs));
        int noted = 0;
        for (int i = 0; i < 100; ++i)
            noted += gate.mayRecordRefusal() ? 1 : 0;
        QCOMPARE(noted, CommandGate::MaxRecordedRefusalsPerMinute);
        time.advanceMs(60'001);
        QVERIFY(gate.mayRecordRefusal());
        // Clients with nothing left to count are forgotten.
        QVERIFY(gate.admit(a));
        QCOMPARE(gate.clients(), 1);
    }

    // The same commands over the WebSocket, each answered; the token goes in "token", and an
    // "id" comes back with the answer.
    void webSocketCommands()
    {
        RemoteBoard b;
        LiveClient ws(b.port());
        const QByteArray token = "\"token\": \"" + b.token + "\"";
        QJsonObject reply =
            ws.ask(js("{'command': 'goal', 'team': 'visitor', 'id': 7, ") + token + "}");
        QCOMPARE(reply["status"].toInt(), 200);
        QCOMPARE(reply["id"].toInt(), 7);
        QCOMPARE(reply["state"].toObject()["visitor"].toObject()["score"].toString(),
                 QStringLiteral("1"));
        QCOMPARE(b.last().source.name,
                 QStringLiteral("127.0.0.1 ") + QString::fromLatin1(b.token.left(4)));
        const size_t entries = b.recorded();

        reply = ws.ask(js("{'command': 'goal', 'team': 'visitor', 'id': 'a'}"));
        QCOMPARE(reply["status"].toInt(), 401);
        QCOMPARE(reply["id"].toString(), QStringLiteral("a"));
        QVERIFY(reply["reason"].toString().contains("\"token\""));
        const QByteArray wrong = js("{'command': 'goal', 'team': 'visitor', 'token': 'nope'}");
        QCOMPARE(ws.ask(wrong)["status"].toInt(), 403);
        QCOMPARE(b.recorded(), entries + 1);                             // the wrong token
        QCOMPARE(ws.ask("{goal " + token + "}")["status"].toInt(), 401); // no token to be found
        reply = ws.ask(js("{'command': 'goal', 'team': 'visitor', 'player': 3, ") + token + "}");
        QCOMPARE(reply["status"].toInt(), 400);
        QCOMPARE(reply["reason"].toString(), QStringLiteral("goal takes no \"player\""));
        const QByteArray hide = js("{'command': 'overlay', 'visible': false, ") + token + "}";
        QCOMPARE(ws.ask(hide)["status"].toInt(), 200);
        QCOMPARE(b.state()["overlay"].toObject()["visible"].toBool(), false);
        QCOMPARE(b.recorded(), entries + 1);
        QCOMPARE(b.f.s().scoreOf(Team::Visitor), 1);

        // A message larger than a command ends the connection; the board goes on.
        QSignalSpy closed(&ws, &QWebSocket::disconnected);
        ws.sendTextMessage(QString(5000, QLatin1Char('x')));
        QTRY_COMPARE(closed.size(), 1);
        const QByteArray horn = js("{'command': 'horn'}");
        QCOMPARE(b.send(horn).status, 200);
    }

    // The overlay command changes what the feed says too, and nothing of the game.
    void overlayFlagIsNotTheGame()
    {
        RemoteBoard b;
        const GameState before = b.f.s();
        const QByteArray hide = js("{'command': 'overlay', 'visible': false}");
        QCOMPARE(b.send(hide).status, 200);
        QVERIFY(b.f.s() == before);
        QFile feed(b.tmp.filePath(QStringLiteral("feed/state.json")));
        QVERIFY(feed.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(feed.readAll())["overlay"]["visible"].toBool(), false);
    }

    // The team pictures as PNG, at most 256 pixels on a side; 404 without one, or for a file
    // that is no picture. The control page and the overlay's words are served.
    void logosAndPages()
    {
        RemoteBoard b;
        QCOMPARE(getPath(b.port(), "/logo/home").status, 404);
        QFile big(b.tmp.filePath(QStringLiteral("home.png")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(pngOf({1000, 500}));
        big.close();
        Settings.HomePic = big.fileName();
        RemoteReply r = getPath(b.port(), "/logo/home");
        QCOMPARE(r.status, 200);
        QVERIFY(r.head.contains("\r\ncontent-type: image/png"));
        QImage logo;
        QVERIFY(logo.loadFromData(r.body, "PNG"));
        QCOMPARE(logo.size(), QSize(256, 128));
        QFile broken(b.tmp.filePath(QStringLiteral("visitor.gif")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("GIF89a not really");
        broken.close();
        Settings.VisitorPic = broken.fileName();
        QCOMPARE(getPath(b.port(), "/logo/visitor").status, 404);
        QCOMPARE(getPath(b.port(), "/logo/board").status, 404);
        QCOMPARE(getPath(b.port(), "/logo/").status, 404);

        r = getPath(b.port(), "/control");
        QCOMPARE(r.status, 200);
        QVERIFY(r.body.contains("Home goal") && r.body.contains("/api/command"));
        r = getPath(b.port(), "/overlay.html");
        const QByteArray labels = js("'powerPlay':'PP'");
        QVERIFY(r.body.contains(labels));
        QVERIFY(!r.body.contains("/*LABELS*/"));
    }

    // A replaced token works at once, and the old one no longer does.
    void aNewTokenTakesOverAtOnce()
    {
        RemoteBoard b;
        const QByteArray horn = js("{'command': 'horn'}");
        const QString path = b.out->remote->tokenPath();
        const auto renewed = RemoteToken::renew(nullptr, path);
        QVERIFY(renewed);
        QCOMPARE(b.send(horn).status, 403);
        QCOMPARE(postCommand(b.port(), horn, renewed->text()).status, 200);
    }

    // What the terminal is told at the start.
    void status()
    {
        RemoteBoard on;
        QVERIFY(
            remoteControlStatus(*on.out->remote, "http://127.0.0.1:9")
                .startsWith("remote control is on: commands at http://127.0.0.1:9/api/command"));
        RemoteBoard off(false);
        QVERIFY(remoteControlStatus(*off.out->remote, "http://127.0.0.1:9")
                    .startsWith("remote control is off"));
    }
};

PL_TEST_MAIN_WITH(QGuiApplication, TestRemoteControl)
#include "tst_remotecontrol.moc"
