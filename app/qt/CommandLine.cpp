// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

#include "app/Usage.h"

namespace {

const QString Usage =
    QStringLiteral(
        "Aufruf: Tavelin [Qt-Optionen]\n"
        "        Tavelin --entwurf [LINK] [Qt-Optionen]\n"
        "        Tavelin --help | --version\n"
        "\n") +
    QString::fromUtf8(UsageDescription) +
    QStringLiteral(
        "  --entwurf [LINK]\n"
        "                 \u00f6ffnet Entwurf, mit dem Link einer Entwurf-Seite (der\n"
        "                 ganzen Adresse oder dem Teil nach \u00bb?\u00ab) in dessen Zustand\n"
        "\n"
        "Die Optionen von Qt, etwa -platform NAME oder -style NAME, wirken wie bei\n"
        "jedem Qt-Programm. Mehr in: man Tavelin\n");

// Qt's own options, which QGuiApplication and QApplication take out of the
// arguments themselves.
const QStringList QtOptionsWithValue = {"platform",      "platformpluginpath",
                                        "platformtheme", "plugin",
                                        "qmljsdebugger", "qwindowgeometry",
                                        "qwindowicon",   "qwindowtitle",
                                        "session",       "display",
                                        "geometry",      "title",
                                        "icon",          "name",
                                        "visual",        "ncols",
                                        "cmap",          "im",
                                        "inputstyle",    "style",
                                        "stylesheet"};
const QStringList QtFlags = {"reverse", "nograb", "dograb", "sync", "widgetcount", "testability"};

// Qt's parser words its errors in English; this says the same in German,
// with the option as it was typed.
QString GermanError(const QCommandLineParser& parser, const QStringList& arguments) {
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.isEmpty()) {
    const QRegularExpressionMatch quoted =
        QRegularExpression(QStringLiteral("'([^']*)'")).match(parser.errorText());
    return QStringLiteral("der Option \u00bb%1\u00ab fehlt ihr Wert").arg(quoted.captured(1));
  }
  QString typed = unknown.first();
  for (const QString& argument : arguments) {
    const QString name = argument.section(QLatin1Char('='), 0, 0);
    if (name.startsWith(QLatin1Char('-')) &&
        name.mid(name.startsWith(QLatin1String("--")) ? 2 : 1) == typed) {
      typed = name;
      break;
    }
  }
  return QString::fromUtf8(UnknownOption) + QStringLiteral(" \u00bb%1\u00ab").arg(typed);
}

CommandLine Answered(int status) {
  CommandLine answered;
  answered.status = status;
  return answered;
}

}  // namespace

CommandLine AnswerCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

  QCommandLineParser parser;
  // Qt's options are single-dash words: -platform, not -p -l -a ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "version"});
  parser.addOption(help);
  parser.addOption(version);
  const QCommandLineOption entwurf(QStringLiteral("entwurf"));
  parser.addOption(entwurf);
  for (const QString& name : QtOptionsWithValue) {
    QCommandLineOption option(name, QString(), QStringLiteral("wert"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const QString& name : QtFlags) {
    QCommandLineOption option(name);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  if (!parser.parse(arguments)) {
    std::fprintf(stderr, "Tavelin: %s\n\n%s", qPrintable(GermanError(parser, arguments)),
                 Usage.toUtf8().constData());
    return Answered(2);
  }
  if (parser.isSet(help)) {
    std::fputs(Usage.toUtf8().constData(), stdout);
    return Answered(0);
  }
  if (parser.isSet(version)) {
    std::puts("Tavelin " TAVELIN_VERSION);
    return Answered(0);
  }
  const QStringList positional = parser.positionalArguments();
  CommandLine start;
  start.entwurf = parser.isSet(entwurf);
  if (!positional.isEmpty()) start.link = positional.first().toStdString();
  return start;
}
