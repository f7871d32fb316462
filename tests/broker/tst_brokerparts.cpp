// SPDX-License-Identifier: GPL-3.0-or-later
#include "brokercommands.h"
#include "brokeroptions.h"
#include "gamefixture.h"
#include "outbox.h"
#include "settingvariables.h"
#include "testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>

namespace {

const QByteArray Token = "k3Xa" + QByteArray(39, 'q');

// JSON written with ' for " (and \' for \"), and TOKEN for the token.
QByteArray json(const char* text)
{
    return QByteArray(text).replace('\'', '"').replace("TOKEN", Token);
}

} // namespace

// The broker client's parts that need no broker: its options, what waits while the broker
// cannot be reached, and the commands that come through it.
class TestBrokerParts : public QObject
{
    Q_OBJECT
    QTemporaryDir work;

    QString write(const QString& name, const QByteArray& bytes, QFile::Permissions mode)
    {
        const QString path = work.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        f.setPermissions(mode);
        return path;
    }

private Q_SLOTS:
    // The broker's address: what a user may write, and the reason for what is refused.
    void brokerUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("result"); // the address read, or the start of the fault
        const auto row = [](const char* url, const char* result) {
            QTest::newRow(url) << QString(url) << QString(result);
        };
        row("mqtt://127.0.0.1", "mqtt://127.0.0.1:1883");
        row("mqtts://broker.rink.example", "mqtts://broker.rink.example:8883");
        row("mqtt://broker:1884/", "mqtt://broker:1884");
        row("mqtts://[::1]:8884", "mqtts://[::1]:8884");
        row("MQTT://Broker", "mqtt://broker:1883");
        row("http://broker", "give the broker as");
        row("broker:1883", "give the broker as");
        row("mqtt://", "no host");
        row("mqtt://user:secret@broker", "a user and password go in a file");
        row("mqtt://broker/pucklight", "only a host and a port");
        row("mqtt://broker?x=1", "only a host and a port");
        row("mqtt://broker:0", "a port is a number");
        row("mqtt://broker:", "a port is a number");
        row("mqtt://broker:65536", "give the broker as");
        row("mqtt://broker:12ab", "give the broker as");
    }
    void brokerUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, result);
        BrokerOptions o;
        QString error;
        if (o.setUrl(url, &error))
            QCOMPARE(o.address(), result);
        else
            QVERIFY2(error.startsWith("--mqtt " + url + ": " + result), qPrintable(error));
    }

    // The credentials file: one line user:password, the user's own and private.
    void credentials_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("result"); // "user|password", "user|(none)" or the fault
        const auto row = [](const char* name, const QByteArray& content, int mode,
                            const char* result) {
            QTest::newRow(name) << content << mode << QString(result);
        };
        const int priv = int(QFile::ReadOwner | QFile::WriteOwner);
        row("user and password", "board:s3cret\n", priv, "board|s3cret");
        row("no line break", "board:s3cret", priv, "board|s3cret");
        row("Windows line break", "board:s3cret\r\n", priv, "board|s3cret");
        row("colon in the password", "board:a:b", priv, "board|a:b");
        row("no password", "board:\n", priv, "board|(none)");
        row("no user", ":s3cret\n", priv, "holds no user:password");
        row("no colon", "board\n", priv, "holds no user:password");
        row("empty", "", priv, "holds no user:password");
        row("two lines", "board:a\nother:b\n", priv, "holds more than one line");
        row("group may read", "board:s3cret\n", priv | int(QFile::ReadGroup),
            "others may read or change it (mode 0640)");
        row("anyone may read", "board:s3cret\n", priv | int(QFile::ReadOther),
            "others may read or change it (mode 0604)");
        row("group may write", "board:s3cret\n", priv | int(QFile::WriteGroup),
            "others may read or change it (mode 0620)");
    }
    void credentials()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QString, result);
        const QString path = write(QTest::currentDataTag(), content, QFile::Permissions(mode));
        BrokerOptions o;
        QString error;
        if (o.readCredentials(path, &error))
            QCOMPARE(o.user + '|' + (o.password ? QString::fromUtf8(*o.password) : "(none)"),
                     result);
        else
            QVERIFY2(error.section(": ", 1).startsWith(result), qPrintable(error));
    }

    // What is not a credentials file at all is never read: a link to one, a folder, nothing.
    void credentialsNotAFile()
    {
        const QString real = write("real", "board:s3cret\n", QFile::ReadOwner | QFile::WriteOwner);
        const QString link = work.filePath("link");
        QVERIFY(QFile::link(real, link));
        QDir(work.path()).mkdir("folder");
        for (const auto& [path, fault] : {std::pair{link, "a symbolic link; give the file itself"},
                                          std::pair{work.filePath("folder"), "not a file"},
                                          std::pair{work.filePath("none"), "no such file"}}) {
            BrokerOptions o;
            QString error;
            QVERIFY(!o.readCredentials(path, &error));
            QCOMPARE(error, "--mqtt-credentials " + path + ": " + fault);
            QVERIFY(o.user.isEmpty());
        }
    }

    void topicPrefix_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default form") << "pucklight/board" << true;
        QTest::newRow("one level") << "rink" << true;
        QTest::newRow("deep, with spaces") << "league/Sheet A/board" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plus") << "pucklight/+" << false;
        QTest::newRow("hash") << "pucklight/#" << false;
        QTest::newRow("broker's own") << "$SYS/board" << false;
        QTest::newRow("trailing slash") << "pucklight/" << false;
        QTest::newRow("too long") << QString(201, 'a') << false;
        QTest::newRow("longest") << QString(200, 'a') << true;
    }
    void topicPrefix()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, valid);
        QCOMPARE(BrokerOptions::isTopicPrefix(prefix), valid);
    }

    // The broker the options name is read and checked as the command line's is; none named
    // is no broker. What cannot be used leaves no half-read options behind.
    void fromTheSettings()
    {
        const QString creds =
            write("settings-creds", "board:s3cret\n", QFile::ReadOwner | QFile::WriteOwner);
        const QString ca = write("ca.pem", "not checked here\n", QFile::ReadOwner);
        const auto read = [](const std::function<void(SettingVariables&)>& set, QString* error) {
            SettingVariables s;
            set(s);
            BrokerOptions o;
            o.host = QStringLiteral("left over");
            return std::pair{o.readSettings(s, error), o};
        };
        QString error;
        auto [ok, o] = read([](SettingVariables& s) { s.MqttControl = true; }, &error);
        QVERIFY(ok && !o.wanted() && !o.control);

        std::tie(ok, o) = read(
            [&](SettingVariables& s) {
                s.MqttBroker = QStringLiteral(" mqtts://broker.rink ");
                s.MqttTopic = QStringLiteral("league/rink-3");
                s.MqttCredentials = creds;
                s.MqttCaFile = ca;
                s.MqttControl = true;
            },
            &error);
        QVERIFY2(ok, qPrintable(error));
        QCOMPARE(o.address(), "mqtts://broker.rink:8883");
        QCOMPARE(o.prefixFor("board"), "league/rink-3");
        QCOMPARE(o.user, "board");
        QCOMPARE(o.caFile, ca);
        QVERIFY(o.control);

        const std::pair<std::function<void(SettingVariables&)>, QString> faults[] = {
            {[](SettingVariables& s) { s.MqttBroker = "http://broker"; },
             "the broker http://broker: give the broker as"},
            {[&](SettingVariables& s) {
                 s.MqttBroker = "mqtt://broker";
                 s.MqttCaFile = ca;
             },
             "a CA file goes with an mqtts:// broker"},
            {[](SettingVariables& s) {
                 s.MqttBroker = "mqtts://broker";
                 s.MqttCaFile = "/nonexistent/ca.pem";
             },
             "the CA file /nonexistent/ca.pem: no such file"},
            {[](SettingVariables& s) {
                 s.MqttBroker = "mqtt://broker";
                 s.MqttTopic = "rink/#";
             },
             "the topic prefix rink/#: not one such as"},
            {[](SettingVariables& s) {
                 s.MqttBroker = "mqtt://broker";
                 s.MqttCredentials = "/nonexistent/creds";
             },
             "the credentials file /nonexistent/creds: no such file"},
        };
        for (const auto& [set, fault] : faults) {
            std::tie(ok, o) = read(set, &error);
            QVERIFY(!ok);
            QVERIFY2(error.startsWith(fault), qPrintable(error));
            QCOMPARE(o, BrokerOptions());
        }
    }

    // While the broker is away, the state and the clock wait as their latest values, and at
    // most 1000 events; older events are dropped, and a note with their count goes first.
    void outboxKeepsTheLatest()
    {
        Outbox box;
        for (int i = 0; i < Outbox::MaxEvents + 5; ++i) {
            box.addEvent(QByteArray::number(i));
            box.setState("state " + QByteArray::number(i));
            box.setClock("clock " + QByteArray::number(i));
        }
        box.addAnswer("answer");
        QCOMPARE(box.dropped(), int64_t(5));
        const QDateTime when(QDate(2026, 3, 1), QTime(20, 15), Qt::UTC);
        QStringList sent;
        while (const auto m = box.next(when)) {
            sent << QString::number(int(m->topic)) + ' ' + m->payload;
            box.pop();
        }
        QVERIFY(box.empty());
        QCOMPARE(sent.size(), 4 + Outbox::MaxEvents);
        QCOMPARE(sent.mid(0, 5),
                 QStringList({"3 answer", "0 state 1004", "1 clock 1004",
                              "2 {\"dropped\":5,\"kind\":\"note\",\"text\":\"5 events were "
                              "dropped: the broker could not be reached, or not keep "
                              "up\",\"wall\":\"2026-03-01T20:15:00.000Z\"}",
                              "2 5"}));
        QCOMPARE(sent.last(), "2 1004");
    }

    // A command through the broker: done with the right token; refused without it, changing
    // nothing, and recorded as refused; refused for a fault of its own, and not recorded.
    void commands_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("recorded"); // the record's last entry: kind, source, text
        const auto row = [](const char* name, const QByteArray& payload, const char* answer,
                            const char* score, const char* recorded) {
            QTest::newRow(name) << payload << QString::fromUtf8(json(answer)) << QString(score)
                                << QString(recorded);
        };
        row("goal", json("{'command':'goal','team':'home','token':'TOKEN','id':7}"),
            "{'command':'goal','id':7,'ok':true}", "1", "goal broker k3Xa");
        row("id as text", json("{'command':'goal','team':'visitor','token':'TOKEN','id':'a1'}"),
            "{'command':'goal','id':'a1','ok':true}", "0", "goal broker k3Xa");
        row("no token", json("{'command':'goal','team':'home','id':8}"),
            "{'command':'goal','id':8,'ok':false,'reason':'no token'}", "0",
            "refused broker  goal: no token");
        row("wrong token", json("{'command':'goal','team':'home','token':'k3Xa-wrong'}"),
            "{'command':'goal','ok':false,'reason':'wrong token'}", "0",
            "refused broker k3Xa goal: wrong token");
        row("token one short",
            json("{'command':'goal','team':'home','token':'TOKEN'}").replace("q\"", "\""),
            "{'command':'goal','ok':false,'reason':'wrong token'}", "0",
            "refused broker k3Xa goal: wrong token");
        row("token not text", json("{'command':'reset','token':17}"),
            "{'command':'reset','ok':false,'reason':'wrong token'}", "0",
            "refused broker  reset: wrong token");
        row("unknown command, wrong token", json("{'command':'explode','token':'x'}"),
            "{'command':'explode','ok':false,'reason':'wrong token'}", "0",
            "refused broker x explode: wrong token");
        row("unknown command", json("{'command':'explode','token':'TOKEN'}"),
            "{'command':'explode','ok':false,'reason':'\\'explode\\' is not a command'}", "0", "");
        row("extra argument", json("{'command':'goal','team':'home','x':1,'token':'TOKEN'}"),
            "{'command':'goal','ok':false,'reason':'goal takes no \\'x\\''}", "0", "");
        row("out of range",
            json("{'command':'setScore','team':'home','score':500,'token':'TOKEN'}"), "", "0", "");
        row("an id that is an object",
            json("{'command':'goal','team':'home','id':{},'token':'TOKEN'}"),
            "{'command':'goal','ok':false,'reason':'an id is a number or at most 64 characters'}",
            "0", "");
        row("not JSON", "goal home", "{'ok':false,'reason':'a command is one JSON object'}", "0",
            "");
        row("an array", json("[{'command':'goal'}]"),
            "{'ok':false,'reason':'a command is one JSON object'}", "0", "");
        row("too large", json("{'command':'goal','pad':'") + QByteArray(4096, ' ') + '"' + '}',
            "{'ok':false,'reason':'a command is at most 4096 bytes'}", "0", "");
    }
    void commands()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, answer);
        QFETCH(QString, score);
        QFETCH(QString, recorded);
        GameFixture f;
        BrokerCommands commands(*f.game, RemoteToken(Token));
        const QByteArray given = commands.handle(payload);
        if (answer.isEmpty()) // the game's own reason
            QVERIFY2(given.contains("\"ok\":false,\"reason\":\""), given.constData());
        else
            QCOMPARE(QString::fromUtf8(given), answer);
        QCOMPARE(QString::number(f.s().scoreOf(Team::Home)), score);
        const auto& events = f.game->record().events();
        QString last;
        if (!events.empty()) {
            const GameEvent& e = events.back();
            last = QStringList{eventKindName(e.kind), sourceKindName(e.source.kind), e.source.name,
                               e.text}
                       .join(' ')
                       .trimmed();
        }
        QCOMPARE(last, recorded);
    }

    // A flood of messages without the token cannot push the game out of its record: ten a
    // minute are recorded, and the next one recorded counts the rest.
    void refusalsAreRecordedTenAMinute()
    {
        GameFixture f;
        BrokerCommands commands(*f.game, RemoteToken(QByteArray(43, 'q')));
        const QByteArray bad = json("{'command':'goal','team':'home','token':'nope'}");
        for (int i = 0; i < 25; ++i) {
            QVERIFY(commands.handle(bad).contains("wrong token"));
            f.time.advanceMs(1000);
        }
        QCOMPARE(f.game->record().events().size(), size_t(10));
        f.time.advanceMs(60'000);
        commands.handle(bad);
        QCOMPARE(f.game->record().events().size(), size_t(11));
        QCOMPARE(f.game->record().events().back().text,
                 "goal: wrong token (and 15 more refused since, not recorded)");
        QCOMPARE(f.s().scoreOf(Team::Home), 0);
    }
};

PL_CORE_TEST_MAIN(TestBrokerParts)
#include "tst_brokerparts.moc"
